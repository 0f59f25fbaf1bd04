#pragma once

#include <memory>
#include <string>

#include "engine/content/ContentNode.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/TextAnchor.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Stonewake::Scenes::PageWidgets {

// The small pieces the pages of the menu and of the end windows are made of, each placed from a content node with "size" and
// "position" (canvas units from the given anchor of the parent). Content errors throw ContentError.

Engine::Object& Node(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, const Engine::ContentNode& node);

// Bold text that lets touches through to what lies below.
Engine::Text& AddText(Engine::Object& object, const std::string& value, int fontSize, Engine::Color color,
                      Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);

// A node with the node's "text" in its "fontSize".
Engine::Object& Label(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, const Engine::ContentNode& node,
                      Engine::Color color);

// An image that lets touches through.
Engine::Image& AddImage(Engine::Object& object, const std::shared_ptr<Engine::Sprite>& sprite, Engine::ImageType type = Engine::ImageType::Simple,
                        Engine::Color color = Engine::Color::White());

// A panel-backed button with a centred caption in the node's "fontSize"; label receives the caption.
Engine::Button& AddButton(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, const Engine::ContentNode& node,
                          const std::string& caption, Engine::Color color, Engine::Text** label = nullptr);

// The wallet's coins beside a coin icon ("iconSize"), following every change of the wallet.
Engine::Object& CoinDisplay(Engine::Transform& parent, Engine::Vector2 anchor, const Engine::ContentNode& node, Engine::Color color);

}  // namespace Stonewake::Scenes::PageWidgets
