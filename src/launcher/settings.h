#pragma once

#include <string>

namespace launcher {

/// The addresses that whoever runs the app gives the start screen.
struct Settings {
    /// Where the catalogue of other games is. With none, no request is made.
    std::string catalogueUrl = {};
    /// A social network's share page, without a query.
    std::string shareUrl = {};
};

}  // namespace launcher
