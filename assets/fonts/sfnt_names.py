"""Rewrites the naming table of a TrueType font: the one step of the cut that
hb-subset does not do. The font's other tables stay byte for byte; the table
directory, the checksums and head's checkSumAdjustment are written anew, so
the same input always gives the same bytes."""
import struct

WINDOWS = (3, 1, 0x409)  # Windows, Unicode BMP, English (United States)
MACINTOSH = (1, 0, 0)  # Macintosh, Roman, English


def _checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(f">{len(data) // 4}I", data)) & 0xFFFFFFFF


def read_tables(font):
    """The tables of a TrueType font: tag -> bytes, and its sfnt version."""
    version, count = struct.unpack_from(">4sH", font)
    if version != b"\0\1\0\0":
        raise ValueError(f"not a TrueType font (sfnt version {version!r})")
    tables = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from(">4sIII", font, 12 + 16 * i)
        tables[tag.decode("latin-1")] = font[offset:offset + length]
    return version, tables


def write_tables(version, tables):
    """A font of these tables, in tag order, each on a 4-byte boundary."""
    tags = sorted(tables)
    power = 1
    while power * 2 <= len(tags):
        power *= 2
    header = struct.pack(">4sHHHH", version, len(tags), power * 16, power.bit_length() - 1,
                         len(tags) * 16 - power * 16)
    offset = 12 + 16 * len(tags)
    directory, body, head = b"", b"", None
    for tag in tags:
        data = tables[tag]
        if tag == "head":  # checkSumAdjustment counts as 0 in every checksum
            data = data[:8] + b"\0\0\0\0" + data[12:]
            head = offset + len(body)
        directory += struct.pack(">4sIII", tag.encode("latin-1"), _checksum(data), offset + len(body),
                                 len(data))
        body += data + b"\0" * (-len(data) % 4)
    font = bytearray(header + directory + body)
    struct.pack_into(">I", font, head + 8, (0xB1B0AFBA - _checksum(bytes(font))) & 0xFFFFFFFF)
    return bytes(font)


def read_names(table):
    """The records of a naming table (format 0 or 1): (platform, encoding,
    language, name id) -> the string's bytes as stored."""
    _, count, storage = struct.unpack_from(">HHH", table)
    records = {}
    for i in range(count):
        platform, encoding, language, name_id, length, offset = struct.unpack_from(
            ">6H", table, 6 + 12 * i)
        records[(platform, encoding, language, name_id)] = table[storage + offset:storage + offset + length]
    return records


def write_names(records):
    """A format-0 naming table of these records, sorted as the format asks."""
    keys = sorted(records)
    storage = 6 + 12 * len(keys)
    head = struct.pack(">HHH", 0, len(keys), storage)
    strings = b""
    for key in keys:
        data = records[key]
        head += struct.pack(">6H", *key, len(data), len(strings))
        strings += data
    return head + strings


def encode(platform, text):
    return text.encode("utf-16-be" if platform == 3 else "mac_roman")


def renamed(font, names, dropped):
    """The font with these name ids set (in English, for Windows and the
    Macintosh) and the ids of `dropped` taken out, in every language."""
    version, tables = read_tables(font)
    records = {key: data for key, data in read_names(tables["name"]).items()
               if key[3] not in dropped and key[3] not in names}
    for name_id, text in names.items():
        for platform, encoding, language in (WINDOWS, MACINTOSH):
            records[(platform, encoding, language, name_id)] = encode(platform, text)
    tables["name"] = write_names(records)
    return write_tables(version, tables)
