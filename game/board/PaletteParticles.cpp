/*
 * On each enabling, copies the database's palette into a colour list and gives that list to each
 * particle emitter on the component's own object. Without a database or with an empty palette it
 * leaves the emitters as they are.
 */
#include "game/board/PaletteParticles.h"

#include <vector>

#include "game/board/BoardCatalogue.h"
#include "game/board/model/PuzzleDatabase.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEmitter.h"

namespace game {

void PaletteParticles::OnEnabled() {
    const PuzzleDatabase* database = BoardCatalogue::Database();
    if (!database || database->Palette.empty()) {
        return;
    }
    std::vector<engine::Color> colors;
    colors.reserve(database->Palette.size());
    // Keeps palette order, so colour choice i is palette entry i.
    for (int i = 0; i < static_cast<int>(database->Palette.size()); ++i) {
        colors.push_back(BoardCatalogue::PaletteColor(i));
    }
    std::vector<engine::ParticleEmitter*> emitters;
    Object().GetComponents(emitters);
    for (engine::ParticleEmitter* emitter : emitters) {
        emitter->SetColorChoices(colors);
    }
}

void PaletteParticles::RegisterComponentType() {
    engine::ComponentTypes::Register<PaletteParticles>("PaletteParticles");
}

}  // namespace game
