/*
 * Wraps an ENet host for use as a client or a server, and gives its peers numbers in place of
 * pointers. `Poll` assigns a number when a peer connects and stores it both in the map, for
 * sending, and in the peer itself, for recognising later events. `Send` only queues; `Flush` or
 * the next `Poll` puts the data on the wire. A server also measures each peer's queue and stops
 * sending to one that falls too far behind, until the caller collects it with `TakeOverfull` and
 * drops it.
 */
#include "engine/net/udp_host.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include "engine/net/wire.h"

namespace coachline {
namespace {

// Channel 0 is reliable and channel 1 is not. ENet orders each by itself, so a lost reliable
// message doesn't hold up the states.
constexpr int kChannels = 2;
// Long enough for a slow machine to load a scene without answering.
constexpr int kSilenceLimitMs = 15'000;
constexpr int kServerBufferBytes = 4 << 20;
// What a server keeps for one peer: what it has received and not yet handled, and what it has yet
// to send or to hear acknowledged. A joiner takes a full room's calls at once, well within these.
constexpr size_t kServerWaitingBytes = 16 * kMaxMessageBytes;
// Room for 32 messages of the largest size.
constexpr size_t kServerQueuedBytes = 256 << 10;

ENetHost* CreateHost(const ENetAddress* address, int maxPeers) {
  // Runs once per process, even if several threads open their first host together. A failure is
  // remembered, and every later host fails too.
  static const int initialised = enet_initialize();
  ENetHost* host =
      initialised == 0 ? enet_host_create(address, maxPeers, kChannels, 0, 0) : nullptr;
  if (!host) return nullptr;
  // A relayed message is a little longer than the one that was sent.
  host->maximumPacketSize = 2 * kMaxMessageBytes;
  host->maximumWaitingData = 64 * kMaxMessageBytes;
  return host;
}

int NumberOf(const ENetPeer* peer) {
  // The pointer field holds the number itself. A peer that never connected has null there and
  // gives 0, which `Poll` never assigns.
  return static_cast<int>(reinterpret_cast<intptr_t>(peer->data));
}

size_t QueuedBytes(ENetPeer* peer) {
  size_t bytes = peer->reliableDataInTransit;
  for (ENetListIterator command = enet_list_begin(&peer->outgoingCommands);
       command != enet_list_end(&peer->outgoingCommands); command = enet_list_next(command)) {
    // ENet's command begins with its list node, which makes this cast possible.
    bytes += reinterpret_cast<const ENetOutgoingCommand*>(command)->fragmentLength;
  }
  return bytes;
}

}  // namespace

UdpHost::UdpHost(const std::string& from) {
  ENetAddress address{.host = ENET_HOST_ANY, .port = 0};
  // A `from` that is not a numeric address leaves `host` null, and so ends in the exception.
  if (from.empty() || enet_address_set_host_ip(&address, from.c_str()) == 0)
    host = CreateHost(from.empty() ? nullptr : &address, 1);
  if (!host) throw std::runtime_error("can't open a UDP socket");
}

UdpHost::UdpHost(const std::string& name, int port, int maxPeers, int peersPerAddress)
    : watchesQueues(true) {
  ENetAddress address{.port = static_cast<enet_uint16>(port)};
  if (enet_address_set_host(&address, name.c_str()) == 0) host = CreateHost(&address, maxPeers);
  if (!host) throw std::runtime_error(fmt::format("can't listen on UDP {}:{}", name, port));
  enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kServerBufferBytes);
  host->duplicatePeers = static_cast<size_t>(peersPerAddress);
  // Replaces the larger limit that `CreateHost` has set.
  host->maximumWaitingData = kServerWaitingBytes;
}

UdpHost::~UdpHost() {
  // Must come before the drops, which discard whatever is still queued.
  Flush();
  while (!peers.empty()) Drop(peers.begin()->first);
  enet_host_destroy(host);
}

// ENet reads the address back after binding, so a server that asked for port 0 finds its real port
// here.
int UdpHost::Port() const { return host->address.port; }

bool UdpHost::Connect(const std::string& name, int port) {
  ENetAddress address{.port = static_cast<enet_uint16>(port)};
  return enet_address_set_host(&address, name.c_str()) == 0 &&
         enet_host_connect(host, &address, kChannels, 0) != nullptr;
}

void UdpHost::Send(std::span<const int> to, std::string_view bytes, Delivery delivery) {
  const bool reliable = delivery == Delivery::Reliable;
  ENetPacket* packet =
      enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  for (const int peer : to) {
    const auto found = peers.find(peer);
    // Once a message has been withheld, the reliable stream has a gap, so an overfull peer gets
    // nothing more.
    if (found == peers.end() || overfull.contains(peer)) continue;
    // With 250000 bytes queued, a message of 8192 still goes out; with 255000 it would pass
    // 262144, and the peer is marked instead.
    if (watchesQueues && QueuedBytes(found->second) + bytes.size() > kServerQueuedBytes) {
      overfull.insert(peer);
      continue;
    }
    enet_peer_send(found->second, reliable ? 0 : 1, packet);
  }
  // ENet frees a packet after its last use, but one that no peer accepted is still ours.
  if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

void UdpHost::Flush() { enet_host_flush(host); }

void UdpHost::Drop(int peer) {
  overfull.erase(peer);
  if (const auto entry = peers.extract(peer)) {
    // ENet reuses its peer slots, so the old number must not stay behind.
    entry.mapped()->data = nullptr;
    enet_peer_disconnect_now(entry.mapped(), 0);
  }
}

std::optional<UdpHost::Event> UdpHost::Poll(int waitMilliseconds) {
  ENetEvent event;
  if (enet_host_service(host, &event, waitMilliseconds) <= 0) return {};
  if (event.type == ENET_EVENT_TYPE_CONNECT) {
    peers[++lastPeer] = event.peer;
    event.peer->data = reinterpret_cast<void*>(static_cast<intptr_t>(lastPeer));
    // Zero keeps ENet's own retry limit; equal minimum and maximum make the time alone decide.
    enet_peer_timeout(event.peer, 0, kSilenceLimitMs, kSilenceLimitMs);
    // States are few and small; thinning them out after one slow reply only makes buses jump.
    enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                 ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
    return Event{Event::Kind::Connected, lastPeer, {}};
  }
  const int peer = NumberOf(event.peer);
  if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
    // For an attempt to connect that failed, the number is 0 and there is nothing to erase; the
    // caller still gets the event.
    peers.erase(peer);
    event.peer->data = nullptr;
    return Event{Event::Kind::Disconnected, peer, {}};
  }
  Event received{Event::Kind::Received,
                 peer,
                 {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength}};
  // Only now, as `received` has copied the bytes out of the packet.
  enet_packet_destroy(event.packet);
  return received;
}

}  // namespace coachline
