#pragma once

#include <initializer_list>

#include "platform/bytes.h"
#include "shell/_dialog_menu/root.h"

namespace shell::dialog_menu {

/// Leaves the match. The other buttons build on it; each is drawn about its own origin.
class ButtonExit : public platform::TimelineClip {
public:
    explicit ButtonExit(const Root& menu);

protected:
    /// One picture file for each frame.
    ButtonExit(const Root& menu, std::initializer_list<platform::Bytes> pictures);

    /// Called for the first arrival only.
    virtual void addedToStage() { arrival_.reset(); }
    virtual void onClick() { main.exit(); }

    const Root& main;

private:
    platform::Subscription clicks_;
    platform::Subscription arrival_;
};

class ButtonContinue final : public ButtonExit {
public:
    explicit ButtonContinue(const Root& menu);

private:
    void onClick() override { main.hideMenu(); }
};

/// A switch that shows the host's setting, and changes it.
class ButtonMusic : public ButtonExit {
public:
    explicit ButtonMusic(const Root& menu);

    /// Toggled is off.
    bool isToggled() const { return currentFrame() == OFF_FRAME; }
    void setToggled(bool flag) { gotoAndStop(flag ? OFF_FRAME : ON_FRAME); }

protected:
    using ButtonExit::ButtonExit;

private:
    static constexpr int ON_FRAME = 1;
    static constexpr int OFF_FRAME = 2;

    void addedToStage() override;
    void onClick() override;
    virtual bool getSetting() const { return main.getMusic(); }
    virtual void setSetting(bool on) const { main.setMusic(on); }
};

class ButtonSound final : public ButtonMusic {
public:
    explicit ButtonSound(const Root& menu);

private:
    bool getSetting() const override { return main.getSound(); }
    void setSetting(bool on) const override { main.setSound(on); }
};

}  // namespace shell::dialog_menu
