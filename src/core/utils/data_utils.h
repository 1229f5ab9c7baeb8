#pragma once

#include <string>

namespace core {
class Module;
}

/// Texts that outlast the app, in the local store that the module's options name.
namespace core::DataUtils {

void set(const Module& owner, const std::string& key, const std::string& text);
std::string get(const Module& owner, const std::string& key, const std::string& fallback = "");
bool is(const Module& owner, const std::string& key);
void remove(const Module& owner, const std::string& key);

}  // namespace core::DataUtils
