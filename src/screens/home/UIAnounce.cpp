/*
 * Decides what the player sees on reaching the home scene. OnArrival counts arrivals in a service
 * and shows this panel only on the first, and only if the configuration asks for an update.
 * UpdateView then shows either the update text, cut to fit its label, or the news image. Hiding
 * the panel opens the home screen.
 */
#include "screens/home/UIAnounce.h"

#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Label.h"
#include "screens/home/UIHome.h"
#include "screens/home/UIHomeScroll.h"
#include "services/store/StorePage.h"
#include "ui/panels/UIManager.h"

AUTHORABLE(UIAnounce);

namespace {

/// Outlasts the home scene.
struct HomeArrivals : Service {
    int count = 0;
};

bool NeedsUpdate() {
    return Res::Instance().GetIntValue("needupdate") == 1;
}

/// Whether every character stands inside the label's rectangle, at the smallest size to which it shrinks.
bool FitsInside(Label& label) {
    constexpr float slack = 0.5f;
    // The half unit of slack lets a character that just touches the edge count as inside.
    const Rect area = label.Rectangle().Area().Grown({slack, slack});
    for (int index = 0; index < label.CharacterCount(); ++index) {
        const Rect character = label.CharacterArea(index);
        if (!area.Contains(character.min) || !area.Contains(character.max)) return false;
    }
    return true;
}

/// The text, or as much of its beginning as fits, with an ellipsis. The remote configuration may send any length.
void ShowCut(Label& label, const std::string& text) {
    label.SetText(text);
    if (FitsInside(label)) return;
    // Cutting decoded characters keeps a cut from landing inside a multi-byte sequence.
    const std::u32string characters = Utf8::Decode(text);
    const auto cut = [&](std::size_t length) { return Utf8::Encode(characters.substr(0, length)) + "…"; };
    // A binary search in which `fitting` is the longest length known to fit and `tooLong` the
    // shortest known not to. If 6 of 10 characters fit, it tries 5, 7 and 6, then stops with 6 and
    // 7 side by side. A length of 0 is never tried, and leaves the ellipsis alone.
    std::size_t fitting = 0;
    std::size_t tooLong = characters.size();
    while (tooLong - fitting > 1) {
        const std::size_t length = (fitting + tooLong) / 2;
        label.SetText(cut(length));
        (FitsInside(label) ? fitting : tooLong) = length;
    }
    // The last length tried may have been too long, so the best one is set again.
    label.SetText(cut(fitting));
}

std::string LanguageSuffix() {
    const int lang = RuntimeData::Instance().lang;
    if (lang == LanguageIndex::simplifiedChinese) return "cn";
    // Every other language uses the English text and image.
    return lang == LanguageIndex::traditionalChinese ? "tw" : "en";
}

}  // namespace

void UIAnounce::Describe(Type<UIAnounce>& type) {
    using A = UIAnounce;
    type.Base<UIBase>().Required("nextRoot", &A::nextRoot).Required("updateRoot", &A::updateRoot);
    type.Required("titleImage", &A::titleImage).Required("updateDesc", &A::updateDesc);
    type.Operation("OnArrival", &A::OnArrival).Operation("GoToAppStore", &A::GoToAppStore);
}

void UIAnounce::OnArrival() {
    // The arrival is counted even if no update is needed, so a flag that turns up later does not
    // open the panel on a return home.
    const bool isFirst = ++App().Use<HomeArrivals>().count == 1;
    if (isFirst && NeedsUpdate()) return Show();
    UIManager::Instance().ShowHomeScene();
}

void UIAnounce::OnShow() {
    UIHomeScroll::Instance()->Show();
}

void UIAnounce::UpdateView(Sequence /*sequence*/) {
    updateRoot->SetActive(NeedsUpdate());
    nextRoot->SetActive(!NeedsUpdate());
    // In English the text key is "updatedesc_en", while the sprite name has no second underscore:
    // "anounce_texten".
    if (NeedsUpdate())
        ShowCut(*updateDesc, Res::Instance().GetStringValue("updatedesc_" + LanguageSuffix()));
    else
        titleImage->SetSprite(Res::Instance().GetSprite("anounce_text" + LanguageSuffix()));
}

void UIAnounce::OnHide(Sequence /*sequence*/) {
    UIHome::Instance()->Show();
}

void UIAnounce::GoToAppStore() {
    MyDebug::GoToAppStore();
}
