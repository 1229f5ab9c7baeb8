#pragma once

#include "launcher/app/dialogs/dialogs.h"

namespace launcher {

/// Asks for a rating, once per load, and says thank you. The rating goes nowhere.
class DialogStars final : public Dialog<DialogStars> {
public:
    /// Takes the first rating above 0. Full marks also open the game's own address.
    void setReting(int stars);

private:
    void describe() override { Structure::S_DialogStars(*this); }
    void construct() override;
};

}  // namespace launcher
