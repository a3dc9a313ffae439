/*
 * Offers each platform as a choice in a dialog and answers the request from what the player does:
 * dismissing gives Cancel, and choosing gives Success or Fail by whether Opener could open the
 * picture.
 */
#include "core/text/Text.h"
#include "platform/outside/Opener.h"
#include "services/desktop/DesktopDialog.h"
#include "services/desktop/DesktopServices.h"

void DesktopSharing::ShowPlatformMenu(const std::vector<SharePlatform>& platforms, const Content& content, Vec2) {
    // Each callback copies this number, so a late answer still names its own menu after another
    // call has raised `requests`.
    const int request = ++requests;
    DesktopDialog& dialog = DesktopDialog::Open("ShareMenu");
    dialog.onDismissed = [this, request] { Answer(request, State::Cancel, SharePlatform::None); };
    for (const SharePlatform platform : platforms) {
        const auto handOver = [this, request, platform, path = content.imagePath] {
            // Success means only that the picture was opened, not that it was posted.
            if (App().Use<Opener>().OpenFile(path))
                return Answer(request, State::Success, platform, {{"handedToDesktop", path}});
            Answer(request, State::Fail, platform, {{"msg", "the desktop cannot open " + path}});
        };
        dialog.AddChoice(MyDebug::Text(fmt::format("share_platform{}", static_cast<int>(platform))), handOver);
    }
}
