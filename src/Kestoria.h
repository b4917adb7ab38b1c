#pragma once

#include "platform/display/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Stage;
}

namespace kestoria {

// The root display object: it makes the root container that every layer and screen lives in
// (GameApp::RootCon), masks it with the asset class GameMaskMc so that only the design stage
// shows, and hands over to the pre-loader. It keeps no state of its own.
// launch() is the start of a run, for the executable and the app tests alike: the packaged asset
// library, this object on the stage, then start-up. A packaged file that cannot be read ends
// start-up through `failure`, with a message that names the file; nothing else follows it.
class Kestoria : public platform::Sprite {
public:
    using Failure = std::function<void(const std::string& message)>;

    // Null when the asset library could not be read (`failure` has been told).
    static std::shared_ptr<Kestoria> launch(platform::Stage& stage, Failure failure);

    // The root container and its mask, then the pre-loader; the loads finish on later turns.
    void start(Failure failure);
};

}  // namespace kestoria
