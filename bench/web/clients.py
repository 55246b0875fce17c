"""Clients a server must survive, all on loopback and bounded in count and
time: slow and idle connections held while others are measured, and
malformed requests counted by how the server meets them.

  clients.py slow PORT CONNECTIONS SECONDS
  clients.py malformed PORT ROUNDS
"""

import random
import socket
import sys
import time


def slow(port, connections, seconds):
    """Half of the connections send nothing; the other half dribble a request
    head a byte a second. Each closed by the server is opened again; at the
    end, how many were open and how often the server closed one."""
    def connect():
        sock = socket.create_connection(("127.0.0.1", port), timeout=5)
        sock.setblocking(False)
        return sock

    idle = [connect() for _ in range(connections // 2)]
    dribbling = [[connect(), b"GET /count HTTP/1.1\r\nX-Slow: " + b"a" * 4000] for _ in
                 range(connections - connections // 2)]
    closed = 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for k, sock in enumerate(idle):
            try:
                if sock.recv(4096) == b"":
                    raise ConnectionError
            except BlockingIOError:
                pass
            except OSError:
                closed += 1
                sock.close()
                idle[k] = connect()
        for entry in dribbling:
            try:
                entry[0].send(entry[1][:1])
                entry[1] = entry[1][1:] or b"a"
            except OSError:
                closed += 1
                entry[0].close()
                entry[0] = connect()
        time.sleep(1)
    print("slow clients: %d held open for %d s, %d closed by the server and opened again"
          % (connections, seconds, closed))


MALFORMED = [
    b"GARBAGE\r\n\r\n",
    b"GET /healthz HTTP/9.9\r\n\r\n",
    b"GET  /healthz HTTP/1.1\r\n\r\n",
    b"GET /healthz HTTP/1.1\nHost: a\n\n",
    b"GET /heal\x00thz HTTP/1.1\r\n\r\n",
    b"GET /healthz HTTP/1.1\r\nHost a\r\n\r\n",
    b"GET /healthz HTTP/1.1\r\nX-A: 1\r\n 2\r\n\r\n",
    b"GET /set.json?kind=%zz HTTP/1.1\r\n\r\n",
    b"GET /count?kind=\xff\xfe HTTP/1.1\r\n\r\n",
    b"GET /\xd0\xb0 HTTP/1.1\r\n\r\n",
    b"GET /set.pdf?kind=" + b"a" * 9000 + b" HTTP/1.1\r\n\r\n",
    b"GET /healthz HTTP/1.1\r\nX-Long: " + b"a" * 9000 + b"\r\n\r\n",
    b"GET /healthz HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello",
    b"GET /healthz HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
    b"POST /set.pdf HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc",
    b"GET /set.pdf?sheets=-1 HTTP/1.1\r\n\r\n",
    b"GET /set.pdf?sheets=1&sheets=2 HTTP/1.1\r\n\r\n",
]


def outcome(port, request):
    """The status the server answers, or "closed"."""
    with socket.create_connection(("127.0.0.1", port), timeout=10) as sock:
        try:
            sock.sendall(request)
            # The whole request is sent: an unfinished head ends here, not at its deadline.
            sock.shutdown(socket.SHUT_WR)
            answer = sock.recv(64)
        except OSError:
            return "closed"
    if not answer.startswith(b"HTTP/1.1 "):
        return "closed"
    return answer[9:12].decode("ascii", "replace")


def malformed(port, rounds):
    """Each malformed request of the table, then random bytes shaped like a
    request; at the end the server must still answer /healthz."""
    seed = random.Random(20261225)
    outcomes = {}
    for request in MALFORMED:
        got = outcome(port, request)
        outcomes[got] = outcomes.get(got, 0) + 1
    for _ in range(rounds):
        junk = bytes(seed.randrange(256) for _ in range(seed.randrange(1, 200)))
        request = seed.choice([b"GET /", b"GET /count?", b"", b"HEAD /set.pdf?"]) + junk + \
            seed.choice([b" HTTP/1.1\r\n\r\n", b"\r\n\r\n", b""])
        got = outcome(port, request)
        outcomes[got] = outcomes.get(got, 0) + 1
    healthy = outcome(port, b"GET /healthz HTTP/1.1\r\nHost: a\r\n\r\n")
    print("malformed: %d requests: %s; /healthz afterwards: %s"
          % (len(MALFORMED) + rounds,
             ", ".join("%s %d" % item for item in sorted(outcomes.items())), healthy))
    return 0 if healthy == "200" else 1


if __name__ == "__main__":
    if sys.argv[1] == "slow":
        slow(int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]))
    else:
        sys.exit(malformed(int(sys.argv[2]), int(sys.argv[3])))
