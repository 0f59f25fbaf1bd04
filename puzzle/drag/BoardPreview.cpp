/*
 * Paints the drop preview on the board's cells, clears it, and builds the mesh for the line
 * effect. Enable marks the figure's cells first and then tests the rows and columns, so a line
 * counts as full as if the drop had already happened. GenerateFlatMesh reads the line marks back
 * from the cells, so it has to follow both passes. The class keeps no state of its own: the marks
 * live in the cells.
 */
#include "puzzle/drag/BoardPreview.h"

#include <vector>

#include "puzzle/board/LevelRepresentation.h"
#include "puzzle/drag/PreviewParticleBehavior.h"
#include "puzzle/figures/LevelFigure.h"
#include "puzzle/skins/SpriteData.h"

namespace Velmora::BlockGame {

namespace {

constexpr Engine::Color PreviewTint{1.0f, 1.0f, 1.0f, 0.5f};

// Marks a full line's cells as line preview; false when some cell is neither occupied nor previewed.
bool MarkLine(LevelRepresentation& board, int line, bool horizontal) {
    const Engine::Vector2Int grid = board.GridSize();
    const int length = horizontal ? grid.x : grid.y;
    // The whole line is checked before a cell is marked, so a line with a gap stays untouched.
    // This pass also rules out null cells for the next loop.
    for (int i = 0; i < length; ++i) {
        const LevelElementBehavior* cell = horizontal ? board.Cell(i, line) : board.Cell(line, i);
        if (cell == nullptr || !(cell->IsOccupied() || cell->IsPreviewActive())) return false;
    }
    for (int i = 0; i < length; ++i) {
        LevelElementBehavior* cell = horizontal ? board.Cell(i, line) : board.Cell(line, i);
        // Where a full row and a full column cross, the row pass has already marked the cell, so
        // the column pass skips it.
        if (!cell->IsLinePreview()) cell->EnablePreview(nullptr, PreviewTint, true);
    }
    return true;
}

}  // namespace

void BoardPreview::Enable(LevelRepresentation& board, const SpriteData& spriteData, const LevelFigure& figure, Engine::Vector2Int anchor,
                          PreviewParticleBehavior* previewParticle, Engine::Vector3 areaCentre) {
    if (!board.CanPlaceElement(figure, anchor)) return;
    const Engine::Vector2Int size = figure.Size();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Size is the figure's box; inactive points in it are holes and get no preview.
            if (!figure.PointAt(x, y).IsActive()) continue;
            if (LevelElementBehavior* cell = board.Cell(anchor.x + x, anchor.y + y)) cell->EnablePreview(spriteData.Sprite(), PreviewTint, false);
        }
    }

    const Engine::Vector2Int grid = board.GridSize();
    const Engine::Color color = spriteData.PreviewParticleColor();
    std::vector<PreviewParticleBehavior::LineData> lines;
    int elements = 0;
    for (int y = 0; y < grid.y; ++y) {
        if (!MarkLine(board, y, true)) continue;
        lines.emplace_back(y, color, true);
        // Cells are added per line, so a crossing counts twice: one row and one column on an 8 by
        // 8 board give 16, while the mesh has 15 quads.
        elements += grid.x;
    }
    for (int x = 0; x < grid.x; ++x) {
        if (!MarkLine(board, x, false)) continue;
        lines.emplace_back(x, color, false);
        elements += grid.y;
    }
    // The marks on the cells stay even when there is no line or no effect to show.
    if (lines.empty() || previewParticle == nullptr) return;

    std::shared_ptr<Engine::Mesh> mesh = GenerateFlatMesh(board);
    previewParticle->GetTransform().SetPosition(areaCentre + Engine::Vector3{0.0f, 0.0f, ParticleDepth});
    previewParticle->Enable(std::move(mesh), color, elements, lines, board);
}

void BoardPreview::Disable(LevelRepresentation& board, PreviewParticleBehavior* previewParticle) {
    // The whole grid is cleared, because line marks reach beyond the figure's own cells.
    const Engine::Vector2Int grid = board.GridSize();
    for (int y = 0; y < grid.y; ++y) {
        for (int x = 0; x < grid.x; ++x) {
            if (LevelElementBehavior* cell = board.Cell(x, y)) cell->DisablePreview();
        }
    }
    if (previewParticle != nullptr) previewParticle->Disable();
}

std::shared_ptr<Engine::Mesh> BoardPreview::GenerateFlatMesh(const LevelRepresentation& board) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = "Preview Mesh";
    const Engine::Vector2Int grid = board.GridSize();
    const LevelElementBehavior* first = board.Cell(0, 0);
    const Engine::Vector2 cell = first != nullptr ? first->Size() : board.ElementSize();
    // Half sizes move the origin to the board's centre: with 8 columns of width 0.5, halfWidth is
    // 2, column 0 spans -2 to -1.5 and column 7 spans 1.5 to 2.
    const float halfWidth = cell.x * static_cast<float>(grid.x) / 2.0f;
    const float halfHeight = cell.y * static_cast<float>(grid.y) / 2.0f;
    for (int y = 0; y < grid.y; ++y) {
        for (int x = 0; x < grid.x; ++x) {
            const LevelElementBehavior* element = board.Cell(x, y);
            if (element == nullptr || !element->IsLinePreview()) continue;
            const float x0 = cell.x * static_cast<float>(x) - halfWidth;
            const float x1 = cell.x * static_cast<float>(x + 1) - halfWidth;
            const float y0 = cell.y * static_cast<float>(y) - halfHeight;
            const float y1 = cell.y * static_cast<float>(y + 1) - halfHeight;
            // Indices are relative to the vertices already added. The second quad has base 4 and
            // gives triangles 4, 6, 5 and 5, 6, 7, which share the diagonal from lower right to
            // upper left.
            const int base = static_cast<int>(mesh->vertices.size());
            mesh->vertices.insert(mesh->vertices.end(), {{x0, y0, 0.0f}, {x1, y0, 0.0f}, {x0, y1, 0.0f}, {x1, y1, 0.0f}});
            mesh->uv.insert(mesh->uv.end(), {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
            mesh->triangles.insert(mesh->triangles.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
        }
    }
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace Velmora::BlockGame
