#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kestoria {

class GameApp;

// Loads the language table, then the configuration file, through the loading queue, and then
// makes the application object and starts it. A file that cannot be loaded, or does not parse,
// ends start-up through the failure handler (the executable names the file and exits).
class PreLoaderController {
public:
    using Failure = std::function<void(const std::string& message)>;

    // Made on first use; a second construction throws "Single Instance Error!".
    static PreLoaderController& Instance();
    PreLoaderController();
    ~PreLoaderController();
    PreLoaderController(const PreLoaderController&) = delete;
    PreLoaderController& operator=(const PreLoaderController&) = delete;

    void start();
    void setFailureHandler(Failure handler) { failure_ = std::move(handler); }

    // The application object, once both files have loaded.
    [[nodiscard]] GameApp* app() const { return app_.get(); }

private:
    void onLanguage(const std::string& text);
    void onConfig(const std::string& text);
    [[nodiscard]] static std::string languageUrl();
    [[nodiscard]] static std::string configUrl();
    // A file that was read and does not parse.
    void refuse(const std::string& url);

    std::unique_ptr<GameApp> app_;
    Failure failure_;
};

}  // namespace kestoria
