/*
 * Lets a second start pass one request to the running copy over a UNIX-domain stream socket. The
 * sender connects, checks the listener's uid, writes one formatted line and waits for the "ok\n"
 * reply, with every wait bounded by kClientSeconds. The listener runs on GLib sources: it accepts
 * nonblocking peers, checks each one's uid and gives it a read source and a timeout source. A peer
 * is dropped after its first complete line, at end of input or a read error, when it passes
 * kInstanceMessageMax bytes with no newline, or when its timeout fires. Only a line that parses
 * gets the reply and reaches onMessage.
 */
#include "platform/instance_channel.h"

#include <gdk/gdkx.h>
#include <glib-unix.h>
#include <glib.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <list>

namespace {

// The listener writes these three bytes. The sender compares them with strcmp, so its buffer is
// one byte larger and keeps a terminating NUL.
constexpr char kReply[] = "ok\n";
constexpr int kClientSeconds = 3; // a peer that says nothing for this long is dropped

bool FillAddress(sockaddr_un& address, const std::string& path) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The path and its terminating NUL must fit in sun_path. An empty path is refused as well.
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    // SO_PEERCRED gives the credentials the other end had when the connection was made.
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

bool AnswersConnect(const sockaddr_un& address) {
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    // A stale socket file with no listener behind it refuses the connection.
    const bool answered = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return answered;
}

} // namespace

std::string InstanceSocketPath() {
    // $XDG_RUNTIME_DIR is the user's own (0700) and emptied at logout; GLib falls back to the
    // user's cache folder without it.
    return std::string(g_get_user_runtime_dir()) + "/tickora.sock";
}

std::string ActivationTokenOfThisStart() {
    // GDK takes DESKTOP_STARTUP_ID out of the environment when it opens the display.
    if (GdkDisplay* display = gdk_display_get_default(); display && GDK_IS_X11_DISPLAY(display))
        if (const char* id = gdk_x11_display_get_startup_notification_id(display); id && *id)
            return id;
    // With no X11 display open, the token is still in the environment. XDG_ACTIVATION_TOKEN is
    // tried first.
    for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return {};
}

SendResult SendToRunningInstance(const InstanceMessage& message) {
    sockaddr_un address;
    if (!FillAddress(address, InstanceSocketPath()))
        return SendResult::NoInstance;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return SendResult::NoInstance;
    // These timeouts bound each send and recv, so a copy that accepts but never answers cannot
    // hold this start for long.
    const timeval wait{kClientSeconds, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    SendResult result = SendResult::NoInstance;
    // The listener's uid is checked as well, so a socket someone else placed at the path is told
    // nothing.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && PeerIsThisUser(fd)) {
        const std::string line = FormatInstanceMessage(message);
        // MSG_NOSIGNAL makes a listener that closed early give an error return instead of SIGPIPE.
        // A short send counts as not delivered.
        if (send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size())) {
            char reply[sizeof kReply] = {};
            std::size_t got = 0;
            // Reads until the three reply bytes arrive, the peer closes, or the receive timeout
            // ends the read. The last byte is never filled, so reply stays NUL-terminated.
            while (got < sizeof reply - 1) {
                const ssize_t n = recv(fd, reply + got, sizeof reply - 1 - got, 0);
                if (n <= 0)
                    break;
                got += static_cast<std::size_t>(n);
            }
            if (std::strcmp(reply, kReply) == 0)
                result = SendResult::Delivered;
        }
    }
    close(fd);
    return result;
}

// Peers live in a std::list because each GLib source holds a pointer to its Peer, and list
// elements keep their addresses while others are added or removed.
struct InstanceListener::Impl {
    struct Peer {
        Impl* owner = nullptr;
        int fd = -1;
        guint readSource = 0;
        guint timeoutSource = 0;
        std::string received;
    };

    std::function<void(const InstanceMessage&)> onMessage;
    std::string path;
    int fd = -1;
    guint acceptSource = 0;
    std::list<Peer> peers;

    bool Listen() {
        path = InstanceSocketPath();
        // Creates the runtime folder with mode 0700 when it is missing.
        g_mkdir_with_parents(g_get_user_runtime_dir(), 0700);
        sockaddr_un address;
        if (!FillAddress(address, path))
            return false;
        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return false;
        // A socket that still answers belongs to a live copy (one with another home, so another
        // lock): it is left alone and this copy goes without commands. One that does not answer
        // is what a killed copy left behind, and is replaced.
        if (AnswersConnect(address))
            return false;
        unlink(path.c_str());
        // Only this user may connect: the file is made 0600 from the start (no moment in which
        // it is open to others), and every peer's uid is checked as well.
        const mode_t previous = umask(0177);
        const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        umask(previous);
        // On failure the socket is closed and fd is reset, so ~Impl neither closes it again nor
        // removes the path.
        if (!bound || listen(fd, 8) != 0) {
            close(fd);
            fd = -1;
            return false;
        }
        acceptSource = g_unix_fd_add(fd, G_IO_IN, &Impl::OnAcceptable, this);
        return true;
    }

    ~Impl() {
        for (Peer& peer : peers)
            ClosePeerSources(peer);
        if (acceptSource)
            g_source_remove(acceptSource);
        if (fd >= 0) {
            close(fd);
            unlink(path.c_str());
        }
    }

    static void ClosePeerSources(Peer& peer) {
        if (peer.readSource)
            g_source_remove(peer.readSource);
        if (peer.timeoutSource)
            g_source_remove(peer.timeoutSource);
        close(peer.fd);
    }

    void DropPeer(Peer* peer) {
        ClosePeerSources(*peer);
        peers.remove_if([peer](const Peer& p) { return &p == peer; });
    }

    static gboolean OnAcceptable(gint, GIOCondition, gpointer data) {
        Impl* self = static_cast<Impl*>(data);
        // Accepts until accept4 fails, normally with EAGAIN on the nonblocking socket, so one
        // wakeup takes every waiting connection.
        for (;;) {
            const int peerFd = accept4(self->fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (peerFd < 0)
                break;
            if (!PeerIsThisUser(peerFd)) {
                close(peerFd);
                continue;
            }
            Peer& peer = self->peers.emplace_back();
            peer.owner = self;
            peer.fd = peerFd;
            peer.readSource = g_unix_fd_add(peerFd, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR),
                                            &Impl::OnPeerReadable, &peer);
            // The timeout is never reset, so each peer has kClientSeconds in all to send a full
            // line.
            peer.timeoutSource = g_timeout_add_seconds(kClientSeconds, &Impl::OnPeerTimeout, &peer);
        }
        return G_SOURCE_CONTINUE;
    }

    static gboolean OnPeerTimeout(gpointer data) {
        Peer* peer = static_cast<Peer*>(data);
        peer->timeoutSource = 0; // removed by returning G_SOURCE_REMOVE
        peer->owner->DropPeer(peer);
        return G_SOURCE_REMOVE;
    }

    static gboolean OnPeerReadable(gint, GIOCondition, gpointer data) {
        Peer* peer = static_cast<Peer*>(data);
        Impl* self = peer->owner;
        char buffer[kInstanceMessageMax];
        const ssize_t n = read(peer->fd, buffer, sizeof buffer);
        // There is nothing to read yet, or the read was interrupted: keep waiting.
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return G_SOURCE_CONTINUE;
        if (n > 0)
            peer->received.append(buffer, static_cast<std::size_t>(n));
        const bool complete = peer->received.find('\n') != std::string::npos;
        // Reading goes on while no newline has come, the peer still sends, and the buffer is
        // within kInstanceMessageMax. For example, max+1 bytes with no newline end here, and the
        // sender gets no reply.
        if (!complete && n > 0 && peer->received.size() <= kInstanceMessageMax)
            return G_SOURCE_CONTINUE;

        std::optional<InstanceMessage> message;
        if (complete)
            message = ParseInstanceMessage(peer->received.substr(0, peer->received.find('\n') + 1));
        if (message)
            (void)!send(peer->fd, kReply, sizeof kReply - 1, MSG_NOSIGNAL);
        peer->readSource = 0; // removed by returning G_SOURCE_REMOVE
        // DropPeer destroys the Peer, so nothing after this may touch peer. The message is a local
        // copy.
        self->DropPeer(peer);
        if (message)
            self->onMessage(*message);
        return G_SOURCE_REMOVE;
    }
};

InstanceListener::InstanceListener(std::function<void(const InstanceMessage&)> onMessage)
    : impl_(std::make_unique<Impl>()) {
    impl_->onMessage = std::move(onMessage);
    // Without a socket, impl_ stays null and the listener does nothing.
    if (!impl_->Listen())
        impl_.reset();
}

InstanceListener::~InstanceListener() = default;
