"""Damage to a write-ahead log that the program has to tell of: a flipped bit in a frame with a whole commit after it."""

import struct

HEADER, FRAME_HEADER = 32, 24


def _sums(data, sums, big_endian):
    """The log's running checksum, which each frame takes on from the one before."""
    first, second = sums
    for words in struct.iter_unpack(">II" if big_endian else "<II", data):
        first = (first + words[0] + second) & 0xFFFFFFFF
        second = (second + words[1] + first) & 0xFFFFFFFF
    return first, second


def commits(log):
    """The length of the log up to the end of each commit that SQLite replays."""
    if len(log) < HEADER:
        return []
    big_endian = log[3] & 1
    page = int.from_bytes(log[8:12], "big")
    sums = struct.unpack(">II", log[24:32])
    if _sums(log[:24], (0, 0), big_endian) != sums:
        return []
    ends, at = [], HEADER
    while at + FRAME_HEADER + page <= len(log):
        frame = log[at:at + FRAME_HEADER + page]
        sums = _sums(frame[:8] + frame[FRAME_HEADER:], sums, big_endian)
        if frame[8:16] != log[16:24] or struct.unpack(">II", frame[16:24]) != sums:
            break
        at += len(frame)
        if int.from_bytes(frame[4:8], "big"):
            ends.append(at)
    return ends


def damage(log, chance):
    """Returns the log with one bit flipped in the page of a frame that a whole commit follows, and the length of what
    is left in front of the damage; or nothing when the log has too few commits."""
    ends = commits(log)
    if len(ends) < 2:
        return None
    commit = chance.randrange(len(ends) - 1)
    start = ends[commit - 1] if commit else HEADER
    damaged = bytearray(log)
    damaged[chance.randrange(start + FRAME_HEADER, ends[commit])] ^= 1 << chance.randrange(8)
    return bytes(damaged), start if commit else 0
