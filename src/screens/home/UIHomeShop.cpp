#include "screens/home/UIHomeShop.h"

#include "core/events/MsgType.h"
#include "core/tables/Res.h"
#include "services/store/IAPItem.h"
#include "ui/widgets/TouchButton.h"

AUTHORABLE(UIHomeShop);

void UIHomeShop::Describe(Type<UIHomeShop>& type) {
    type.Required("shopItems", &UIHomeShop::shopItems);
}

void UIHomeShop::OnCreate() {
    Listen(MsgType::Purchased, &UIHomeShop::UpdateView);
}

void UIHomeShop::UpdateView() {
    for (const Ref<IAPItem>& item : shopItems) {
        item->button->SetEnabled(Res::Instance().buildConfig.isPay);
        item->CheckPurchased();
    }
}
