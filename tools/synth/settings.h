#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "curve.h"
#include "score_text.h"

namespace synth {

inline constexpr Range FRACTION{0, 1};
inline constexpr Range SECONDS{0.0001, 120};
inline constexpr Range HERTZ{10, 20000};
inline constexpr Range DECIBELS{-80, 0};
inline constexpr Range SHARPNESS{0.1, 200};

/// The `name=value` words of a statement. Each is read once; what nobody reads is a mistake.
class Settings {
public:
    explicit Settings(std::span<const Word> words);

    double number(const std::string& name, double fallback, Range range);
    /// A plain number, or `time:value,time:value,...` in rising order of time.
    Curve curve(const std::string& name, double fallback, Range range);
    /// `a:b:c,a:b:c,...`, with one range for each column.
    std::vector<std::vector<double>> table(const std::string& name,
                                           const std::vector<Range>& columns);
    void rejectUnread() const;

private:
    std::optional<Word> take(const std::string& name);

    std::map<std::string, Word> unread_;
};

}  // namespace synth
