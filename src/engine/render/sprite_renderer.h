/*
 * Keeps a sprite and a colour and offers a draw list through `ListToDraw`, which the view queue
 * asks for when the renderer gives no mesh; the setters store their value and do nothing else.
 */
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace Engine {

class Sprite;

/// Shows a sprite in the world, upright in its object's x and y.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Reflect<SpriteRenderer>& type);

    const Shared<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Shared<Sprite> value) { sprite = std::move(value); }
    Colour GetColour() const { return colour; }
    void SetColour(Colour value) { colour = value; }

    const DrawList* ListToDraw() override;

private:
    Shared<Sprite> sprite;
    Colour colour = Colour::White();

    DrawList list;
    Ref<Sprite> listedSprite;
    Colour listedColour;
    DrawState listedState;
};

}
