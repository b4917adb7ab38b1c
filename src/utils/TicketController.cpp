/*
 * Sends a check on request and turns a reply of 1 into a callback and a question to the player.
 * The constructor hooks onReply to the loader, so requestData returns without a result and the
 * body arrives there later. The singleton keeps the loader and the isRun flag between polls.
 */
#include "utils/TicketController.h"

#include "classes/ViewController.h"
#include "platform/core/SingletonSlot.h"
#include "utils/Language.h"
#include "platform/core/Value.h"
#include "utils/TicketFactory.h"
#include "views/AlertController.h"

#include <memory>

namespace kestoria {

TicketController& TicketController::Instance() {
    static platform::SingletonSlot<TicketController> slot;
    return slot.get([] { return std::unique_ptr<TicketController>(new TicketController()); });
}

TicketController::TicketController() {
    loader_.completeFun = [this](const std::string& body) { onReply(body); };
}

std::string TicketController::checkUrl() {
    const TicketFactory& pages = TicketFactory::instance();
    return pages.getFullURL(pages.TICKET_CHECK_URL);
}

void TicketController::requestData() {
    if (isRun_) return;
    loader_.urlLoader().load(checkUrl());
}

void TicketController::stop() { loader_.urlLoader().close(); }

// The callback runs before the alert is shown. No callback is passed for NO, so that button just
// closes the alert.
void TicketController::onReply(const std::string& body) {
    if (platform::stringToNumber(body) != ANSWER_WAITS) return;
    if (callBack) callBack(ANSWER_WAITS);
    AlertController::show(Language::getLanguage("2012,23012"), "", AlertController::YES | AlertController::NO, [] {
        ViewController::Instance().showSystemView(SUPPORT_TAB, TicketFactory::instance().TICKET_GET_URL);
    });
}

}  // namespace kestoria
