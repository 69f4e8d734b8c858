// grab_screen: saves the whole X screen as a PNG and, when a title is given,
// asks the window of that title to close, as a window manager's close box
// does (WM_DELETE_WINDOW), so that the program ends through its close event.
// Usage: grab_screen OUT.png [WINDOW-TITLE]
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>   // std::fprintf
#include <cstdlib>  // std::free
#include <cstring>  // std::strlen

namespace {

// Waits for the server's answer on each call. The 0 lets the server create an unknown name, so
// XCB_ATOM_NONE comes back only when there is no reply.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const auto cookie =
      xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

QString TextProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop,
                     xcb_atom_t type) {
  // The length counts 32-bit units, so at most 4096 bytes of the value are read.
  const auto cookie = xcb_get_property(c, 0, w, prop, type, 0, 1024);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
  QString text;
  // A missing property has format 0 and one of another type comes with no bytes, so both end as an
  // empty string, as does a failed request.
  if (reply && reply->format == 8)
    text = QString::fromUtf8(
        static_cast<const char*>(xcb_get_property_value(reply)),
        xcb_get_property_value_length(reply));
  std::free(reply);
  return text;
}

// Looks only at direct children of the root; a window nested inside a frame is not reached. True
// means a request was sent, not that the window has closed.
bool CloseWindow(xcb_connection_t* c, xcb_window_t root, const QString& title) {
  const xcb_atom_t netWmName = Atom(c, "_NET_WM_NAME");
  const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
  const xcb_atom_t protocols = Atom(c, "WM_PROTOCOLS");
  const xcb_atom_t deleteWindow = Atom(c, "WM_DELETE_WINDOW");
  xcb_query_tree_reply_t* tree =
      xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
  if (!tree) return false;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  bool found = false;
  for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
    const xcb_window_t w = children[i];
    // The title must match exactly, and the loop goes on after a match, so each window with that
    // title is asked.
    if (TextProperty(c, w, netWmName, utf8) != title) continue;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = protocols;
    event.data.data32[0] = deleteWindow;
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    found = true;
  }
  // The children array lies inside this reply, so it is freed only after the loop.
  std::free(tree);
  // Requests wait in a buffer until flushed, and main returns right after this.
  xcb_flush(c);
  return found;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: grab_screen OUT.png [WINDOW-TITLE]\n");
    return 2;
  }
  // Grabbed before any close request, so the picture still shows the window.
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
  if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "grab_screen: cannot write %s\n", argv[1]);
    return 1;
  }
  if (argc < 3) return 0;
  // Null when Qt runs on a platform other than X11; the PNG is already written by then.
  auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return 1;
  // The connection belongs to Qt, so it is not disconnected here.
  xcb_connection_t* c = x11->connection();
  const xcb_window_t root =
      xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  // Exit code 3 means no window was asked to close.
  return CloseWindow(c, root, QString::fromLocal8Bit(argv[2])) ? 0 : 3;
}
