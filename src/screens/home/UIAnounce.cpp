#include "screens/home/UIAnounce.h"

#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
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

std::string LanguageSuffix() {
    const int lang = RuntimeData::Instance().lang;
    if (lang == LanguageIndex::simplifiedChinese) return "cn";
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
    if (NeedsUpdate())
        updateDesc->SetText(Res::Instance().GetStringValue("updatedesc_" + LanguageSuffix()));
    else
        titleImage->SetSprite(Res::Instance().GetSprite("anounce_text" + LanguageSuffix()));
}

void UIAnounce::OnHide(Sequence /*sequence*/) {
    UIHome::Instance()->Show();
}

void UIAnounce::GoToAppStore() {
    MyDebug::GoToAppStore();
}
