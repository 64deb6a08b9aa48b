/*
 * Waits for a screen, then saves its picture under the language.
 */
#include "tests/support/ScreenTour.h"

void ScreenTour::Snap(const std::string& name) {
    const std::string screen = name.substr(0, name.find('-'));
    WaitFor(screen);
    SavePicture(options.language + "/" + name);
}
