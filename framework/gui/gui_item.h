#pragma once
#include "engine/core/core.h"

namespace framework {

enum class eGUI_ITEM_TYPE { Item = 0, Image = 1, Text = 2, Button = 3, AnimatingImage = 4 };

// The common base of the framework's GUI elements: what kind of element it is, and whether its
// screen is on its way out.
class GUIItem : public engine::Component {
public:
    bool mbExiting = false;
    eGUI_ITEM_TYPE itemType() const { return meGUIItemType; }

protected:
    eGUI_ITEM_TYPE meGUIItemType = eGUI_ITEM_TYPE::Item;
};

class GUIItemImage : public GUIItem {
protected:
    void start() override { meGUIItemType = eGUI_ITEM_TYPE::Image; }
};

class GUIItemText : public GUIItem {
protected:
    void start() override { meGUIItemType = eGUI_ITEM_TYPE::Text; }
};

// A component without fields whose start and frame steps do nothing.
class GUIMoveAnimation : public engine::Component {};

}  // namespace framework
