/*
 * Opens the stored run for a request. Run holds references into the session's data, so changes
 * made through it land in the stored run directly.
 */
#include "server/adventure/Run.h"

namespace Server {

Run Run::Of(Session& session) {
    // Checked before Edit, which would create an empty run.
    if (!session.Has<stored::Run>()) Refuse("no run is under way", adventure::S2CAdventureFail());
    stored::Run& state = session.Edit<stored::Run>();
    return {session, state, *state.mutable_info()};
}

Run Run::OnMap(Session& session) {
    Run run = Of(session);
    Require(run.info.curbattlecellguid() == 0, "a fight is under way");
    run.info.set_ispause(false);
    return run;
}

Cell& Run::cell(int guid) {
    for (Cell& cell : *info.mutable_cellinfos())
        if (cell.guid() == guid) return cell;
    Refuse("no such cell");
}

int Run::NewGuid() {
    // The first guid is 1, which leaves 0 free to mean no fight in curbattlecellguid.
    state.set_lastguid(state.lastguid() + 1);
    return state.lastguid();
}

void Run::Push() { session.Send<adventure::S2CUpdateAdventureInfo>(info); }

void PushRunIfAny(Session& session) {
    if (session.Has<stored::Run>()) Run::Of(session).Push();
}

}  // namespace Server
