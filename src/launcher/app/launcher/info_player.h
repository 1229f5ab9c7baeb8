#pragma once

#include <cstddef>

#include "launcher/app/utils/value_field.h"
#include "launcher/config/structure.h"

namespace launcher {

/// A number in blue digits.
class ItemNumber1 : public ValueField {
    void describe() override { Structure::S_ItemNumber1(*this); }
};

/// A number in red digits.
class ItemNumber2 final : public ItemNumber1 {
    void describe() override { Structure::S_ItemNumber2(*this); }
};

/// Player 1's win count on its badge.
class InfoPlayer1 : public core::Node {
public:
    /// Asks the host for the count.
    void update_value();

protected:
    /// Where the count stands in the host's answer.
    std::size_t index = 0;

private:
    void describe() override { Structure::S_InfoPlayer1(*this); }
    void addToRoot(core::Event& event) override;

    ItemNumber1* item_number = nullptr;
};

class InfoPlayer2 final : public InfoPlayer1 {
public:
    InfoPlayer2() { index = 1; }

private:
    void describe() override { Structure::S_InfoPlayer2(*this); }
};

}  // namespace launcher
