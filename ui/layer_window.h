#pragma once

// A window built from its description, as the window layer keeps it: its controls by name, its
// caption, its owner, its created event, and its view, which the backend made (backend/views.h).
// Internal to the window layer; window thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"
#include "ui/backend/toolkit.h"
#include "ui/backend/views.h"
#include "ui/control.h"
#include "ui/window_description.h"

namespace smsdock {

class LayerWindow final : public backend::WindowEvents {
  public:
    // Builds the window and all its controls, in the order of the description, and binds the
    // events. Null when the description or a binding cannot be built; `error` then says why.
    static std::unique_ptr<LayerWindow> Build(const WindowDescription& description,
                                              const std::vector<EventBinding>& events,
                                              backend::Toolkit& toolkit, std::string& error);

    const std::string& Name() const { return name_; }
    Control* Find(std::string_view control) const;
    const std::map<std::string, std::unique_ptr<Control>, std::less<>>& Controls() const {
        return controls_;
    }
    backend::WindowView& View() const { return *view_; }

    Text Caption() const { return caption_; }
    void SetCaption(const Text& text);

    // Runs the handler of the created event, if one is bound.
    void RaiseCreated();

    const std::string& Owner() const { return owner_; }
    void SetOwner(std::string owner) { owner_ = std::move(owner); }

    // What runs when the window has been closed, before it is destroyed.
    void OnClosed(std::function<void()> closed) { closed_ = std::move(closed); }
    // A closed window ticks no more while it waits to be destroyed.
    void Closed() override;

    // The nested event loop of a modal load, which the window's closing ends.
    backend::EventLoop* ModalLoop() const { return modalLoop_; }
    void SetModalLoop(backend::EventLoop* loop) { modalLoop_ = loop; }

    // The process ends without tearing the toolkit down (Application's destructor): the view is
    // left to the process with the toolkit's other objects.
    void LeaveViewToTheProcess() { (void)view_.release(); }

  private:
    explicit LayerWindow(const WindowDescription& description);

    std::string name_;
    std::string owner_;
    Text caption_;
    std::map<std::string, std::unique_ptr<Control>, std::less<>> controls_;
    EventHandler created_;
    std::function<void()> closed_;
    backend::EventLoop* modalLoop_ = nullptr;
    // Last, so that it goes first: the views report to the controls above until they are gone.
    std::unique_ptr<backend::WindowView> view_;
};

}  // namespace smsdock
