/*
 * Joins the configured host to the page paths once, when the singleton is made, and adds the
 * login's query at each call. The host must therefore be configured before first use, and a later
 * change of it is not seen. The login values are read afresh each time.
 */
#include "utils/TicketFactory.h"

#include "Global.h"
#include "classes/GameApp.h"
#include "platform/core/SingletonSlot.h"
#include "utils/ConfigUtils.h"
#include "utils/QueryValue.h"

#include <memory>

namespace kestoria {

namespace {

std::string host() { return ConfigUtils::getText("TicketHost"); }

}  // namespace

TicketFactory& TicketFactory::instance() {
    static platform::SingletonSlot<TicketFactory> slot;
    return slot.get([] { return std::unique_ptr<TicketFactory>(new TicketFactory()); });
}

TicketFactory::TicketFactory()
    : TICKET_SEND_URL(host() + std::string(SEND_PATH)),
      TICKET_GET_URL(host() + std::string(GET_PATH)),
      TICKET_CHECK_URL(host() + std::string(CHECK_PATH)) {}

std::string TicketFactory::getFullURL(const std::optional<std::string>& page) const {
    const bool send = page == TICKET_SEND_URL;
    // Pages match by their whole address, so callers pass the URL members, not the paths. Testing
    // `!page` first keeps an empty optional from being dereferenced.
    if (!page || (!send && *page != TICKET_GET_URL && *page != TICKET_CHECK_URL)) return ConfigUtils::getText("BBS_URL");
    std::string url = *page + "?product_id=" + QueryValue::encode(Global::Ticket_Product_ID) +
                      "&server=" + QueryValue::encode(GameApp::SeverCode()) +
                      "&player_id=" + QueryValue::encode(Global::USER_NAME) + "&ver=" + QueryValue::encode(Global::Version);
    if (send) url += "&lang=" + QueryValue::encode(Global::DefaultLan);
    return url;
}

}  // namespace kestoria
