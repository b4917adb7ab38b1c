#include "utils/TicketController.h"

#include "Global.h"
#include "classes/GameApp.h"
#include "platform/core/SingletonSlot.h"
#include "utils/ConfigUtils.h"
#include "utils/QueryValue.h"

#include <memory>

namespace kestoria {

TicketController& TicketController::Instance() {
    static platform::SingletonSlot<TicketController> slot;
    return slot.get([] { return std::unique_ptr<TicketController>(new TicketController()); });
}

std::string TicketController::checkUrl() {
    return ConfigUtils::getText("TicketHost") + std::string(TICKET_CHECK_PATH) +
           "?product_id=" + QueryValue::encode(Global::Ticket_Product_ID) +
           "&server=" + QueryValue::encode(GameApp::SeverCode) + "&player_id=" + QueryValue::encode(Global::USER_NAME) +
           "&ver=" + QueryValue::encode(Global::Version);
}

void TicketController::requestData() {
    if (isRun_) return;
    loader_.urlLoader().load(checkUrl());
}

}  // namespace kestoria
