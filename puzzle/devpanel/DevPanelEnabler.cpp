#include "puzzle/devpanel/DevPanelEnabler.h"

namespace Velmora::BlockGame {

namespace {

struct EnablerState {
    std::optional<DevPanelSettings> settings;
    bool isActive = false;
    bool enabledForThisRun = false;
    Engine::Event<bool> stateChanged;
};

EnablerState& State() {
    static EnablerState state;
    return state;
}

}  // namespace

void DevPanelEnabler::LinkSettings(std::optional<DevPanelSettings> settings) {
    EnablerState& state = State();
    if (settings && state.enabledForThisRun) settings->isEnabled = true;
    state.settings = settings;
    state.isActive = settings && settings->isEnabled;
}

void DevPanelEnabler::EnableForThisRun() {
    EnablerState& state = State();
    state.enabledForThisRun = true;
    if (state.settings) LinkSettings(state.settings);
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
    State().enabledForThisRun = false;
    State().stateChanged.Clear();
}

bool DevPanelEnabler::IsActive() { return State().isActive; }

Engine::Event<bool>& DevPanelEnabler::StateChanged() { return State().stateChanged; }

}  // namespace Velmora::BlockGame
