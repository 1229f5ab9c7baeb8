#pragma once

#include "core/display/common/button.h"
#include "launcher/config/structure.h"
#include "launcher/launcher_module.h"

namespace launcher {

/// A switch for a setting that the host keeps. Toggled means off, and it always shows what the host
/// holds, not what was asked for.
class SettingSwitch : public core::Button {
protected:
    Api& api() const { return launcherOf(module()).api; }

private:
    virtual bool askHost() = 0;
    virtual void tellHost(bool on) = 0;
    virtual void switchPlayer(bool on) = 0;

    void addToRoot(core::Event& event) override;
    void onClick(core::MouseEvent& event) override;
    void followHost();
};

class ButtonSound final : public SettingSwitch {
    void describe() override { Structure::S_ButtonSound(*this); }
    bool askHost() override { return api().getSound(); }
    void tellHost(bool on) override { api().setSound(on); }
    void switchPlayer(bool on) override { module().soundData.set_enabledSound(on); }
};

class ButtonMusic final : public SettingSwitch {
    void describe() override { Structure::S_ButtonMusic(*this); }
    bool askHost() override { return api().getMusic(); }
    void tellHost(bool on) override { api().setMusic(on); }
    void switchPlayer(bool on) override { module().soundData.set_enabledBackground(on); }
};

/// Opens the share page for this game, once the catalogue has told its address.
class ButtonLike final : public core::Button {
    void describe() override { Structure::S_ButtonLike(*this); }
    void onClick(core::MouseEvent& event) override;
};

/// Always disabled.
class ButtonAbout final : public core::Button {
    void describe() override { Structure::S_ButtonAbout(*this); }
    void addToRoot(core::Event& event) override;
    void onClick(core::MouseEvent& event) override;
};

}  // namespace launcher
