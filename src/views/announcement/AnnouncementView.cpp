#include "views/announcement/AnnouncementView.h"

namespace kestoria {

AnnouncementView::AnnouncementView() { setView("announcement.AnnouncementMC"); }

}  // namespace kestoria
