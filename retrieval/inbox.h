#pragma once

// The main window's inbox beside the described handlers: the menus of the two lists and the
// watch of a number. One Inbox belongs to one event table (app/events.cpp), whose bindings
// share it; it holds the one watch there can be.

#include <memory>

#include "retrieval/message_watch.h"
#include "ui/window_description.h"

namespace smsdock {

class Inbox : public std::enable_shared_from_this<Inbox> {
  public:
    explicit Inbox(WatchTiming timing = {}) : watch_(timing) {}

    // Lists the messages of the selected number as ListMessages does, ending the watch of
    // another number first; a watched number's new messages stay marked.
    void ListMessagesOfSelectedRow(const EventArgs& args);
    // Before a platform switch or a page fetch: ends the watch.
    void EndWatch() { watch_.End(false); }

    // MenuRequested of the number list: "复制号码", "获取短信" and "自动刷新短信（每20秒）".
    void ShowNumberMenu(const EventArgs& args);
    // MenuRequested of the message list: "复制验证码 CODE" (when the row has a code), "复制短信".
    void ShowMessageMenu(const EventArgs& args);

  private:
    void StartWatchOfSelectedRow();

    MessageWatch watch_;
};

}  // namespace smsdock
