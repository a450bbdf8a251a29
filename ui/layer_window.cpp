/*
 * Builds a LayerWindow from a description that has been checked: first the backend view, then each
 * control keyed by its name, then the event bindings. It also passes caption changes to the view
 * and handles the created and closed events.
 */
#include "ui/layer_window.h"

#include "text/code_page.h"
#include "text/gbk_literal.h"
#include "ui/window_check.h"

namespace smsdock {

LayerWindow::LayerWindow(const WindowDescription& description)
    : name_(description.name), caption_(Gbk(description.caption)) {}

std::unique_ptr<LayerWindow> LayerWindow::Build(const WindowDescription& description,
                                                const std::vector<EventBinding>& events,
                                                backend::Toolkit& toolkit, std::string& error) {
    // The check runs before anything is built. On failure no view or control exists yet, and
    // `error` holds the checker's message.
    error = WindowDescriptionError(description, events);
    if (!error.empty()) return nullptr;
    std::unique_ptr<LayerWindow> window(new LayerWindow(description));
    window->view_ = toolkit.NewWindow(description, *window);
    // The GBK caption stored by the constructor goes through SetCaption, so the view receives it
    // as UTF-16.
    window->SetCaption(window->caption_);
    for (const ControlDescription& described : description.controls) {
        auto control = std::make_unique<Control>(described);
        // The parent is looked up only among the controls built so far, so a group must come
        // before its children in the description. A name not yet built gives null.
        Control* group = described.parent.empty() ? nullptr : window->Find(described.parent);
        if (!control->MakeView(*window->view_, group, described)) {
            error = "cannot build control " + described.name;
            return nullptr;
        }
        window->controls_.emplace(described.name, std::move(control));
    }
    for (const EventBinding& binding : events) {
        if (binding.control.empty()) {
            window->created_ = binding.handler;
        } else {
            window->Find(binding.control)->SetHandler(binding.event, binding.handler);
        }
    }
    return window;
}

Control* LayerWindow::Find(std::string_view control) const {
    const auto found = controls_.find(control);
    return found == controls_.end() ? nullptr : found->second.get();
}

void LayerWindow::SetCaption(const Text& text) {
    caption_ = text;
    view_->SetCaption(GbkToUtf16String(text));
}

void LayerWindow::RaiseCreated() {
    if (!created_) return;
    const EventHandler handler = created_;  // the handler may close and destroy the window
    handler(EventArgs{});
}

void LayerWindow::Closed() {
    for (const auto& [name, control] : controls_)
        control->SetPeriod(0);
    if (closed_) closed_();
}

}  // namespace smsdock
