/*
 * Declares nodes that only hold layout settings, each setting a value that can be assigned by
 * itself, with a static Describe that hands them to reflection.
 */
#pragma once

#include "engine/ui/fitters.h"
#include "framework/ui/binding/ui_data_storage_node.h"

// The values of the layout components of the same names. An unassigned one leaves the component as it was authored.
namespace Zelvoran::Ui {

class UiDataStorageNodeLayoutElement : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeLayoutElement>& type);

    BooleanValue ignoreLayout;
    // Width and height are separate values throughout, so a node can assign one and leave the
    // other unassigned.
    FloatValue minimumWidth;
    FloatValue minimumHeight;
    FloatValue preferredWidth;
    FloatValue preferredHeight;
    FloatValue flexibleWidth;
    FloatValue flexibleHeight;
    IntegerValue layoutPriority;
};

class UiDataStorageNodeLayoutGroup : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeLayoutGroup>& type);

    TextAnchorValue childAlignment;
};

class UiDataStorageNodeRadialLayoutGroup : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeRadialLayoutGroup>& type);

    FloatValue rotation;
};

class UiDataStorageNodeAspectRatioFitter : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeAspectRatioFitter>& type);

    using AspectModeValue = EnumerationValue<Engine::AspectRatioFitter::AspectMode>;

    // Uses the engine's own enumeration of modes, so there is no second list to keep in step with
    // the fitter.
    AspectModeValue aspectMode;
    FloatValue aspectRatio;
};

}
