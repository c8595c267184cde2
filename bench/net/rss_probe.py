#!/usr/bin/env python3
"""Memory of the middleware under hostile and large frames (not a test).

Prints the server's resident memory (VmRSS) idle, with 100 connections that
each announce the largest frame before signing in, its peak around a frame
full of NULL parameters, and idle again after signed-in clients each sent a
large statement. Reads the middleware's pid,
port and connection password from the environment bench/net/rss_probe.sh sets.
"""
import hashlib
import hmac
import os
import socket
import struct
import sys
import time

PID = int(os.environ["TV_NET_PID"])
PORT = int(os.environ["TALVORIN_NET_PORT"])
PASSWORD = os.environ["TALVORIN_NET_PASSWORD"].encode()
OP_LOGIN, OP_OPEN, OP_OK, OP_ERROR, OP_CHALLENGE = 1, 2, 101, 102, 100


def rss_mb():
    with open(f"/proc/{PID}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def varint(n):
    out = bytearray()
    while n >= 0x80:
        out.append((n & 0x7F) | 0x80)
        n >>= 7
    out.append(n)
    return bytes(out)


def text(b):
    return varint(len(b)) + b


def frame(op, body):
    return struct.pack("<I", len(body) + 1) + bytes([op]) + body


def read_exact(s, n):
    buf = bytearray()
    while len(buf) < n:
        chunk = s.recv(n - len(buf))
        if not chunk:
            raise EOFError
        buf += chunk
    return bytes(buf)


def read_frame(s):
    (h,) = struct.unpack("<I", read_exact(s, 4))
    payload = read_exact(s, h & 0x7FFFFFFF)
    return payload[0], payload[1:]


def greeted():
    s = socket.create_connection(("127.0.0.1", PORT))
    op, body = read_frame(s)
    assert op == OP_CHALLENGE, op
    return s, body[4:36]


def signed_in():
    s, challenge = greeted()
    proof = hmac.new(PASSWORD, challenge, hashlib.sha256).digest()
    body = struct.pack("<II", 1, 0) + text(b"rssprobe") + text(b"TALVRDB") + text(b"rssprobe") + text(proof)
    s.sendall(frame(OP_LOGIN, body))
    op, _ = read_frame(s)
    assert op == OP_OK, op
    return s


def peak_mb():
    with open(f"/proc/{PID}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def settle():
    time.sleep(1.5)
    return rss_mb()


def main():
    idle = settle()
    print(f"idle:                                             {idle:8.1f} MB")

    held = []
    for _ in range(100):
        s, _ = greeted()
        s.sendall(struct.pack("<I", 0x7FFFFFFF) + b"\x01" + b"x" * 1000)
        held.append(s)
    announced = settle()
    print(f"100 connections announcing the largest frame:     {announced:8.1f} MB  ({announced - idle:+.1f} MB)")
    for s in held:
        s.close()

    held = [greeted()[0] for _ in range(100)]
    waiting = settle()
    print(f"100 greeted connections waiting to sign in:       {waiting:8.1f} MB  ({waiting - idle:+.1f} MB)")
    for s in held:
        s.close()

    # A frame of NULL values: each costs one byte on the wire and far more as
    # a bound value, so the count is capped before anything is set aside.
    nulls = 16 << 20
    s = signed_in()
    before = peak_mb()
    s.sendall(frame(OP_OPEN, text(b"SELECT 1") + varint(nulls) + b"\x00" * nulls))
    read_frame(s)
    s.close()
    print(f"peak memory before and after a 16 MB frame of NULL values: {before:8.1f} MB, {peak_mb():8.1f} MB")

    size = 40 << 20
    clients = [signed_in() for _ in range(8)]
    base = settle()
    for s in clients:
        s.sendall(frame(OP_OPEN, text(b"SELECT LENGTH(?)") + varint(1) + b"\x03" + text(b"a" * size)))
    for s in clients:
        while True:
            op, _ = read_frame(s)
            if op in (OP_ERROR, 105):   # an error or the end of the result
                break
    after = settle()
    print(f"8 signed-in clients, idle:                        {base:8.1f} MB")
    print(f"the same after a 40 MB statement each, idle:      {after:8.1f} MB  ({after - base:+.1f} MB; "
          f"{8 * size / 1048576:.0f} MB were sent)")
    for s in clients:
        s.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
