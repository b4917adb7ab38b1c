#pragma once

namespace kestoria {

// The view classes that the game makes by name (windows going back on the pop-up stack, the
// pages of the tabbed windows), entered in the class registry under their class names. Every
// view class of the game is entered here, in one table; entering them again changes nothing.
class ViewClasses {
public:
    static void registerAll();
};

}  // namespace kestoria
