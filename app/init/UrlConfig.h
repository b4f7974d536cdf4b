#pragma once

namespace Tessaly::Swishvale::App {

// The links the app opens: the store page (the force-update view), the legal pages, the
// game's social and chat pages (settings menu, chat button, newsletter bar) and the
// support mail address.
class UrlConfig {
public:
    UrlConfig() = delete;

    static constexpr const char* AppUrlStore =
        "https://play.google.com/store/apps/details?id=games.tessaly.swishvale";
    static constexpr const char* UrlPrivacyPolicy = "https://tessaly.games/swishvale/privacy-policy";
    static constexpr const char* UrlTerms = "https://tessaly.games/swishvale/terms-of-service";
    static constexpr const char* LinkTelegram = "https://t.me/swishvale";
    static constexpr const char* LinkInstagram = "https://www.instagram.com/swishvale.game";
    static constexpr const char* LinkTwitter = "https://twitter.com/swishvalegame";
    static constexpr const char* LinkYoutube = "https://www.youtube.com/@swishvale";
    static constexpr const char* LinkFacebook = "https://www.facebook.com/swishvale.game";
    static constexpr const char* LinkDiscord = "https://discord.gg/swishvale";
    static constexpr const char* LinkWhatsapp = "https://chat.whatsapp.com/swishvale";
    static constexpr const char* LinkMail = "support@tessaly.games";
};

}  // namespace Tessaly::Swishvale::App
