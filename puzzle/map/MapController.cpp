/*
 * Scrolls an endless-looking strip of chunks by keeping only those near the visible rectangle.
 * loadedChunks is ordered from bottom to top with consecutive chunk ids and, while the map is
 * shown, is never empty. Pointer movement and inertia both go through ScrollMap, which applies the
 * bands at the ends, stacks the chunks and lets the two Check methods drop and add chunks. A
 * release may start a tween that StepTween advances, and the next press cancels it. Init has to
 * run before Show, since the chunks are scaled from the size it computes.
 */
#include "puzzle/map/MapController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Velmora::BlockGame::Map {

namespace {

// The map's own sine-out curve, deliberately unclamped: the bands feed it values beyond 1.
float SineOut(float t) { return std::sin(t * std::numbers::pi_v<float> / 2.0f); }

// The tolerance is a millionth of the larger magnitude, about 0.0000005 for positions near 0.5.
// The tiny floor keeps it above zero, so two zeros still count as unchanged under the strict
// comparison.
bool Unchanged(float before, float after) {
    const float tolerance = std::max(0.000001f * std::max(std::abs(before), std::abs(after)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(after - before) < tolerance;
}

}  // namespace

void MapController::Init(MapData data_, int amountOfLevels_, float visibleHeight, float aspect) {
    data = std::move(data_);
    amountOfLevels = std::max(0, amountOfLevels_);
    height = visibleHeight;
    // From 9:16 upwards the map may be held to a 9:16 column: with height 10 and aspect 0.75 the
    // width is 5.625 rather than 7.5. Otherwise it fills the view's width.
    width = data.adjustForWideScreenes && aspect >= 0.5625f ? height * 9.0f / 16.0f : height * aspect;
    // The shortest chunk decides how many can be needed. A 1000 by 2000 picture at width 5.625 and
    // height 10 is 1.125 screen heights tall, which gives ceil(1.1 / 1.125) + 3 = 4.
    float lowest = std::numeric_limits<float>::max();
    for (const MapChunkTemplate& chunk : data.chunks)
        lowest = std::min(lowest, chunk.pictureSize.y * (width / chunk.pictureSize.x) / height);
    // Chunks cover [-0.05, 1.05] plus at most one chunk beyond either end while they stream.
    chunkCapacity = static_cast<int>(std::ceil((TopKeep - BottomKeep) / lowest)) + 3;
    loadedChunks.clear();
    loadedChunks.reserve(static_cast<std::size_t>(chunkCapacity));
    shown = false;
}

// The second modulo keeps the index valid for a negative id: with three templates, -1 gives 2.
const MapChunkTemplate& MapController::TemplateOf(int chunkId) const {
    const int count = static_cast<int>(data.chunks.size());
    return data.chunks[static_cast<std::size_t>(((chunkId % count) + count) % count)];
}

// startLevelCount is the number of nodes in all the chunks below this one, so node i of the chunk
// is level startLevelCount + i.
MapChunk MapController::MakeChunk(int chunkId, int startLevelCount) const {
    const int count = static_cast<int>(data.chunks.size());
    MapChunk chunk;
    chunk.Init(TemplateOf(chunkId), chunkId % count, chunkId, startLevelCount, width, height, amountOfLevels,
               data.infiniteMap, maxLevelReached);
    return chunk;
}

void MapController::Show(int maxLevelReached_) {
    loadedChunks.clear();
    tween = {};
    maxLevelReached = std::max(0, maxLevelReached_);
    shown = true;
    isMouseDown = false;
    pressedLevel.reset();
    // On a finite map a reached index at or past the end (the last level won) opens on the
    // last level's chunk, every node done.
    int anchor = maxLevelReached;
    if (!data.infiniteMap) anchor = std::min(anchor, std::max(0, amountOfLevels - 1));
    int chunkId = 0;
    int total = 0;
    // Adds up node counts until the anchor's chunk is reached. With templates of 5 and 7 nodes and
    // anchor 9, the totals run 5, 12, so chunk 1 is chosen, its first level is 5 and the anchor is
    // its node 4.
    while (true) {
        total += TemplateOf(chunkId).LevelsCount();
        if (total > anchor) break;
        ++chunkId;
    }
    loadedChunks.push_back(MakeChunk(chunkId, total - TemplateOf(chunkId).LevelsCount()));
    MapChunk& first = loadedChunks.front();
    const float anchorHeight = first.NodeHeight(anchor - first.StartLevelCount);
    // With the chunk's bottom at 0, this shift brings the anchor node to the opening height: a
    // node at 0.9 and an opening height of 0.4 give -0.5.
    float offset = data.currentLevelVerticalOffset - anchorHeight;
    // The map's bottom edge must not open above its band line. A node at 0.1 would ask for 0.3 and
    // gets 0.2 with the default settings.
    if (chunkId == 0) offset = std::min(offset, data.firstChunkMaxLevelVerticalOffset);
    first.SetPosition(0.0f);
    currentLowestChunkPosY = 0.0f;
    // The opening shift is passed on as if it were a drag, so the same band and streaming rules
    // apply to it.
    mouseMoveDeltaY = offset;
    ScrollMap();
    CheckBottomChunks();
    CheckTopChunks();
    if (data.infiniteMap) return;
    for (const MapChunk& chunk : loadedChunks) {
        if (chunk.HasDisabledLevels() && chunk.FirstDisabledLevelPostion() <= data.lastLevelVerticalOffset) {
            // The id is kept because ScrollMap can add and erase chunks, which may invalidate the
            // reference. The chunk is therefore looked up again, and the loop must be left
            // afterwards.
            const int id = chunk.ChunkId;
            ScrollMap();
            const auto again = std::find_if(loadedChunks.begin(), loadedChunks.end(),
                                            [id](const MapChunk& c) { return c.ChunkId == id; });
            if (again != loadedChunks.end()) TopRubber(*again);
            break;
        }
    }
}

void MapController::Hide() {
    shown = false;
    tween = {};
    isMouseDown = false;
    pressedLevel.reset();
    loadedChunks.clear();
}

// The drag and the remembered node are dropped on opening and on closing, so a press begun before
// the change cannot finish as a tap after it.
void MapController::OnPopupStateChanged(bool state) {
    isPopupOpened = state;
    isMouseDown = false;
    pressedLevel.reset();
}

// Takes the bottom of the lowest chunk and stacks the others on it without gaps. It leaves
// currentLowestChunkPosY alone; CheckBottomChunks commits that.
void MapController::SetChunksPosition(float position) {
    for (MapChunk& chunk : loadedChunks) {
        chunk.SetPosition(position);
        position += chunk.AdjustedHeight();
    }
}

const MapChunk* MapController::FirstChunkWithDisabledLevels() const {
    for (const MapChunk& chunk : loadedChunks)
        if (chunk.HasDisabledLevels()) return &chunk;
    return nullptr;
}

// Moves the strip by mouseMoveDeltaY from the last committed position. The bottom band matters
// only while chunk 0 is loaded, the top band only on a finite map.
void MapController::ScrollMap() {
    const float first = data.firstChunkMaxLevelVerticalOffset;
    const float last = data.lastLevelVerticalOffset;
    const float delta = mouseMoveDeltaY;
    float position = currentLowestChunkPosY + delta;
    if (position > first && LowestLoadedChunk().ChunkId == 0) {
        // The extra term works only for upward movement, since a negative delta clamps to 0. The
        // clamp then limits the overshoot to BandReach: with the line at 0.2, the bottom edge
        // stays at or below 0.3.
        position += (SineOut(position - first) + first - position) * std::clamp(delta, 0.0f, 1.0f);
        position = std::clamp(position, first, first + BandReach);
    }
    SetChunksPosition(position);
    if (!data.infiniteMap) {
        if (const MapChunk* chunk = FirstChunkWithDisabledLevels()) {
            // Read after the chunks have been placed, because the height of the first disabled
            // node depends on the new position.
            const float disabled = chunk->FirstDisabledLevelPostion();
            if (disabled <= last) {
                float held = disabled + (SineOut(last - disabled) + last - disabled) * std::min(std::abs(delta), 1.0f);
                held = std::clamp(held, last - BandReach, last);
                // Shifts the whole strip so that the disabled node lands on the held height:
                // position -0.4, disabled 0.5 and held 0.6 put the lowest chunk at -0.3.
                SetChunksPosition(held + position - disabled);
            }
        }
    }
    CheckTopChunks();
    CheckBottomChunks();
}

// Chunks are added once the strip's top is at 1.0 or lower but dropped only when their bottom
// passes 1.05, so small movements at the edge do not drop and remake the same chunk. A finite map
// also gets chunks past its last level.
void MapController::CheckTopChunks() {
    while (loadedChunks.size() > 1 && HighestLoadedChunk().Position > TopKeep) loadedChunks.pop_back();
    while (HighestLoadedChunk().Position + HighestLoadedChunk().AdjustedHeight() <= 1.0f) {
        const MapChunk& highest = HighestLoadedChunk();
        MapChunk next = MakeChunk(highest.ChunkId + 1, highest.StartLevelCount + highest.LevelsCount());
        next.SetPosition(highest.Position + highest.AdjustedHeight());
        loadedChunks.push_back(next);
    }
}

void MapController::CheckBottomChunks() {
    // One chunk is kept whatever its position, because the code that follows reads the front and
    // back of the list.
    while (loadedChunks.size() > 1 && LowestLoadedChunk().Position + LowestLoadedChunk().AdjustedHeight() < BottomKeep)
        loadedChunks.erase(loadedChunks.begin());
    while (LowestLoadedChunk().Position >= 0.0f && LowestLoadedChunk().ChunkId != 0) {
        const MapChunk& lowest = LowestLoadedChunk();
        const int previous = lowest.ChunkId - 1;
        // Counting downwards, the new chunk starts its own node count earlier, and it is placed by
        // its own height, as templates may differ.
        MapChunk chunk = MakeChunk(previous, lowest.StartLevelCount - TemplateOf(previous).LevelsCount());
        chunk.SetPosition(lowest.Position - chunk.AdjustedHeight());
        loadedChunks.insert(loadedChunks.begin(), chunk);
    }
    // Commits the movement: the next delta starts from the current pointer height. A pointer going
    // 0.30, 0.34, 0.36 yields 0.04 and then 0.02, never the sum again.
    mousePressPosY = pointerHeight;
    mouseMoveDeltaY = 0.0f;
    currentLowestChunkPosY = LowestLoadedChunk().Position;
}

bool MapController::TryRubber() {
    if (LowestLoadedChunk().ChunkId == 0 && LowestLoadedChunk().Position > data.firstChunkMaxLevelVerticalOffset) {
        BottomRubber();
        return true;
    }
    if (!data.infiniteMap) {
        if (const MapChunk* chunk = FirstChunkWithDisabledLevels()) {
            if (chunk->FirstDisabledLevelPostion() <= data.lastLevelVerticalOffset) TopRubber(*chunk);
            return true;
        }
    }
    return false;
}

void MapController::ContinuousScroll(float velocity) {
    StartTween(TweenKind::Inertia, velocity, 0.0f, std::min(std::abs(velocity / 0.1f), 1.0f),
               Engine::Ease::Type::OutSine);
}

void MapController::BottomRubber() {
    StartTween(TweenKind::BottomRubber, LowestLoadedChunk().Position, data.firstChunkMaxLevelVerticalOffset,
               RubberDuration, Engine::Ease::Type::OutQuad);
}

// The tween runs on the disabled node's height, and base turns that back into the lowest chunk's
// position. With the lowest chunk at -0.3, the node at 0.65 and the line at 0.7, base is -0.95 and
// the strip ends at -0.25.
void MapController::TopRubber(const MapChunk& chunk) {
    const float last = data.lastLevelVerticalOffset;
    const float disabled = chunk.FirstDisabledLevelPostion();
    StartTween(TweenKind::TopRubber, disabled, last, RubberDuration, Engine::Ease::Type::OutQuad,
               currentLowestChunkPosY - disabled);
}

void MapController::StartTween(TweenKind kind, float from, float to, float duration, Engine::Ease::Type ease,
                               float base) {
    tween = {kind, from, to, duration, 0.0f, ease, base};
}

void MapController::StepTween(float deltaTime) {
    if (tween.kind == TweenKind::None) return;
    tween.elapsed += deltaTime;
    const float t = tween.duration > 0.0f ? std::min(tween.elapsed / tween.duration, 1.0f) : 1.0f;
    const float value = tween.from + (tween.to - tween.from) * Engine::Ease::Interpolate(tween.ease, t);
    // Kind and base are copied out first, because a finished tween is cleared before its last
    // value is applied.
    const TweenKind kind = tween.kind;
    const float base = tween.base;
    if (t >= 1.0f) tween = {};
    switch (kind) {
        case TweenKind::Inertia: {
            const float before = currentLowestChunkPosY;
            mouseMoveDeltaY += value;
            ScrollMap();
            // Inertia also ends early when the strip stops moving, as when a band holds it. The
            // tween is cleared before TryRubber, which may start a new one that clearing would
            // otherwise erase.
            if (t >= 1.0f || Unchanged(before, currentLowestChunkPosY)) {
                tween = {};
                TryRubber();
            }
            break;
        }
        case TweenKind::BottomRubber: SetChunksPosition(value); break;
        case TweenKind::TopRubber: SetChunksPosition(base + value); break;
        case TweenKind::None: break;
    }
}

void MapController::HandlePress(const MapPointerFrame& pointer) {
    mousePressPosY = mousePrevFramePosY = pointer.heightFraction;
    isMouseDown = true;
    // The springs move chunks without committing the position, so it is read again here. Otherwise
    // a drag that catches a spring would jump.
    currentLowestChunkPosY = LowestLoadedChunk().Position;
    tween = {};
    pressedLevel = LevelAt(pointer.mapPoint);
    pressOriginY = pointer.heightFraction;
    pressBecameDrag = false;
}

void MapController::HandleRelease(const MapPointerFrame& pointer) {
    isMouseDown = false;
    const std::optional<int> pressed = pressedLevel;
    pressedLevel.reset();
    // A tap must stay within the threshold throughout and end on the node it began on. Pressing at
    // 0.50 and releasing at 0.515 can count; straying to 0.53 and coming back does not.
    if (!pressBecameDrag && std::abs(pointer.heightFraction - pressOriginY) <= DragThreshold && pressed &&
        LevelAt(pointer.mapPoint) == pressed && onLevelPressed) {
        // The handler must not hide the map directly: TryRubber reads the lowest chunk right
        // afterwards.
        onLevelPressed(*pressed);
    }
    if (TryRubber()) return;
    mouseReleasePosY = pointer.heightFraction;
    if (std::abs(mouseReleasePosY - mousePrevFramePosY) > 0.001f) ContinuousScroll(mouseReleasePosY - mousePrevFramePosY);
}

// Disabling the scroll also freezes a running tween, whereas an open popup blocks only the pointer
// and lets the tween finish.
void MapController::Update(const MapPointerFrame& pointer, float deltaTime) {
    if (!shown || !scrollEnabled) return;
    pointerHeight = pointer.heightFraction;
    if (!isPopupOpened) {
        if (pointer.pressed) {
            HandlePress(pointer);
        } else if (pointer.released) {
            if (isMouseDown) HandleRelease(pointer);
        } else if (isMouseDown) {
            mousePrevFramePosY = pointer.heightFraction;
            if (std::abs(pointer.heightFraction - pressOriginY) > DragThreshold) pressBecameDrag = true;
            mouseMoveDeltaY = pointer.heightFraction - mousePressPosY;
            ScrollMap();
        }
    }
    StepTween(deltaTime);
}

// With 4 as the furthest reached level, 3 is Done, 4 is Current and 5 is Locked.
MapNodeLook MapController::LookOf(int levelId) const {
    if (levelId < maxLevelReached) return MapNodeLook::Done;
    return levelId == maxLevelReached ? MapNodeLook::Current : MapNodeLook::Locked;
}

Engine::Vector2 MapController::NodeCentre(const MapChunk& chunk, int node) const {
    const MapNodeSpot& spot = chunk.Template().levels[static_cast<std::size_t>(node)];
    return {spot.position.x * chunk.Scale(), chunk.Position + chunk.NodeHeight(node)};
}

std::optional<int> MapController::LevelAt(Engine::Vector2 mapPoint) const {
    for (const MapChunk& chunk : loadedChunks) {
        for (int node = 0; node < chunk.VisibleLevelsCount(); ++node) {
            const Engine::Vector2 centre = NodeCentre(chunk, node);
            // Only y is a fraction of the height, so it is scaled to world units to make the hit
            // area a true circle: with height 10, a difference of 0.05 is 0.5 units.
            const Engine::Vector2 offset{mapPoint.x - centre.x, (mapPoint.y - centre.y) * height};
            const float radius = chunk.Template().levels[static_cast<std::size_t>(node)].radius * chunk.Scale();
            if (offset.SqrMagnitude() <= radius * radius) return chunk.StartLevelCount + node;
        }
    }
    return std::nullopt;
}

}  // namespace Velmora::BlockGame::Map
