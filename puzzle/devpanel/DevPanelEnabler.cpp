#include "puzzle/devpanel/DevPanelEnabler.h"

namespace Velmora::BlockGame {

namespace {

struct EnablerState {
    std::optional<DevPanelSettings> settings;
    bool isActive = false;
    Engine::Event<bool> stateChanged;
};

EnablerState& State() {
    static EnablerState state;
    return state;
}

}  // namespace

void DevPanelEnabler::LinkSettings(std::optional<DevPanelSettings> settings) {
    State().settings = settings;
    State().isActive = settings && settings->isEnabled;
}

void DevPanelEnabler::UpdateState() {
    EnablerState& state = State();
    if (!state.settings || state.isActive == state.settings->isEnabled) return;
    state.isActive = state.settings->isEnabled;
    state.stateChanged.Raise(state.isActive);
}

void DevPanelEnabler::UnloadStatic() {
    State().settings.reset();
    State().isActive = false;
    State().stateChanged.Clear();
}

bool DevPanelEnabler::IsActive() { return State().isActive; }

Engine::Event<bool>& DevPanelEnabler::StateChanged() { return State().stateChanged; }

}  // namespace Velmora::BlockGame
