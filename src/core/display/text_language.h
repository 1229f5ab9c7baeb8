#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/config/text_translation.h"
#include "core/events/event_dispatcher.h"

namespace core {

class TextField;

/// The language of a module's text fields. Only visible fields are translated when it changes;
/// the others catch up when they are shown.
class TextLanguage {
public:
    explicit TextLanguage(EventDispatcher& global) : global_(global) {}

    /// Translates the visible fields, then raises "translation".
    void setLanguage(const std::string& lang);
    std::string findTranslation(const std::string& text, const std::string& fallback) const;

    TextTranslation translations;
    /// Empty while no language is chosen.
    std::string current_lang;

private:
    friend class TextField;

    /// Tells whether the field is new on the list.
    bool follow(TextField& field);
    void forget(const TextField& field);

    EventDispatcher& global_;
    std::vector<std::weak_ptr<TextField>> visible_text_fields;
};

}  // namespace core
