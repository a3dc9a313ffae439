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
        // A closed shop's buttons still answer, to say so; what is owned does not.
        item->button->SetEnabledImplementation(!item->isPurchased);
    }
}
