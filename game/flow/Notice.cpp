/*
 * Fills in the message before its object becomes active, and finds a screen's notice by the name
 * of its child.
 */
#include "game/flow/Notice.h"

void Notice::Show(const std::string& text) {
    message->text(text);
    gameObject().SetActive(true);
}

void Notice::Hide() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

Notice* Notice::Of(platform::GameObject& screen) {
    platform::Transform* child = screen.transform().Find("Notice");
    return child ? child->gameObject().GetComponent<Notice>() : nullptr;
}
