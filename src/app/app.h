#pragma once

#include <string>
#include <vector>

#include "launcher/settings.h"
#include "platform/bytes.h"
#include "platform/display/loader.h"

/// The one place that knows the shell, the launcher and the game, and puts them together.
namespace app {

struct Settings {
    /// "game" or "launcher" to run that module alone, with no host; empty for the whole app.
    std::string module = {};
    launcher::Settings launcher = {};
    /// The address of the advert's picture; empty for no adverts.
    std::string adId = {};
};

/// The atlas files that the start screen is drawn from, and those of the match.
std::vector<platform::Bytes> startScreenAtlases();
std::vector<platform::Bytes> matchAtlases();

/// Makes the object that starts the app when it is added to an empty stage.
std::shared_ptr<platform::DisplayObject> makeEntry(platform::Runtime& runtime,
                                                   const Settings& settings);

}  // namespace app
