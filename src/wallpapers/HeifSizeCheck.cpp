#include "wallpapers/HeifSizeCheck.h"

#include <map>
#include <optional>
#include <vector>

namespace quarlo {

namespace {

// The meta box holds item descriptions only; anything larger is not a picture we decode.
constexpr std::int64_t maxMetaBytes = 16 * 1024 * 1024;

struct Cursor {
    const uchar *data;
    std::int64_t size;
    std::int64_t at = 0;
    bool ok = true;

    bool has(std::int64_t n) const { return ok && n >= 0 && at <= size - n; }
    std::uint64_t read(int bytes) {
        if (bytes == 0)
            return 0;
        if (!has(bytes)) {
            ok = false;
            return 0;
        }
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | data[at + i];
        at += bytes;
        return v;
    }
    void skip(std::int64_t n) {
        if (!has(n))
            ok = false;
        else
            at += n;
    }
};

struct Box {
    std::uint32_t type = 0;
    std::int64_t start = 0; // of the payload
    std::int64_t end = 0;
};

constexpr std::uint32_t fourcc(const char (&s)[5]) {
    return std::uint32_t(uchar(s[0])) << 24 | std::uint32_t(uchar(s[1])) << 16 |
           std::uint32_t(uchar(s[2])) << 8 | std::uint32_t(uchar(s[3]));
}

// The next box within [c.at, limit); nullopt at the end or on a malformed header.
std::optional<Box> nextBox(Cursor &c, std::int64_t limit, bool &malformed) {
    if (c.at >= limit)
        return std::nullopt;
    const std::int64_t begin = c.at;
    std::uint64_t size = c.read(4);
    const std::uint32_t type = std::uint32_t(c.read(4));
    if (size == 1)
        size = c.read(8);
    else if (size == 0)
        size = std::uint64_t(limit - begin);
    if (!c.ok || size < std::uint64_t(c.at - begin) || size > std::uint64_t(limit - begin)) {
        malformed = true;
        return std::nullopt;
    }
    Box box{type, c.at, begin + std::int64_t(size)};
    c.at = box.end;
    return box;
}

struct Extent {
    std::int64_t offset = 0;
    std::int64_t length = 0;
};
struct Location {
    int method = 0; // 0: file offsets, 1: offsets into idat
    std::vector<Extent> extents;
};

struct Meta {
    std::map<std::uint32_t, std::uint32_t> itemTypes;
    std::map<std::uint32_t, Location> locations;
    std::map<std::uint32_t, std::vector<std::uint32_t>> derivedFrom; // 'dimg' references
    std::vector<std::pair<std::int64_t, std::int64_t>> ispe;         // property index order
    std::vector<bool> isIspe;
    std::map<std::uint32_t, std::vector<int>> properties; // item -> property indices (from 0)
    Box idat;
    bool haveIdat = false;
};

bool readIinf(Cursor c, const Box &box, Meta &meta) {
    c.at = box.start;
    const int version = int(c.read(1));
    c.skip(3);
    const std::uint64_t count = c.read(version == 0 ? 2 : 4);
    bool malformed = false;
    for (std::uint64_t i = 0; i < count && c.ok; ++i) {
        auto entry = nextBox(c, box.end, malformed);
        if (!entry || entry->type != fourcc("infe"))
            return false;
        Cursor e = c;
        e.at = entry->start;
        const int v = int(e.read(1));
        e.skip(3);
        if (v < 2)
            continue; // old entries carry no item type; they describe no derived picture
        const std::uint32_t id = std::uint32_t(e.read(v == 2 ? 2 : 4));
        e.skip(2); // protection index
        const std::uint32_t type = std::uint32_t(e.read(4));
        if (!e.ok || e.at > entry->end)
            return false;
        meta.itemTypes[id] = type;
    }
    return c.ok && !malformed;
}

bool readIloc(Cursor c, const Box &box, Meta &meta) {
    c.at = box.start;
    const int version = int(c.read(1));
    c.skip(3);
    const int sizes = int(c.read(2));
    const int offsetSize = sizes >> 12, lengthSize = (sizes >> 8) & 15, baseSize = (sizes >> 4) & 15;
    const int indexSize = version >= 1 ? sizes & 15 : 0;
    for (int s : {offsetSize, lengthSize, baseSize, indexSize})
        if (s != 0 && s != 4 && s != 8)
            return false;
    const std::uint64_t count = c.read(version < 2 ? 2 : 4);
    for (std::uint64_t i = 0; i < count && c.ok; ++i) {
        const std::uint32_t id = std::uint32_t(c.read(version < 2 ? 2 : 4));
        Location location;
        if (version >= 1)
            location.method = int(c.read(2) & 15);
        c.skip(2); // data reference index
        const std::uint64_t base = c.read(baseSize);
        const std::uint64_t extents = c.read(2);
        for (std::uint64_t e = 0; e < extents && c.ok; ++e) {
            c.skip(indexSize);
            const std::uint64_t offset = c.read(offsetSize);
            const std::uint64_t length = c.read(lengthSize);
            if (offset > (std::uint64_t(1) << 62) || base > (std::uint64_t(1) << 62) ||
                length > (std::uint64_t(1) << 62))
                return false;
            // Only the first bytes of an item are ever read here; keep a handful of extents.
            if (location.extents.size() < 16)
                location.extents.push_back({std::int64_t(base + offset), std::int64_t(length)});
        }
        meta.locations[id] = location;
    }
    return c.ok && c.at <= box.end;
}

bool readIref(Cursor c, const Box &box, Meta &meta) {
    c.at = box.start;
    const int version = int(c.read(1));
    c.skip(3);
    const int idSize = version == 0 ? 2 : 4;
    bool malformed = false;
    while (auto ref = nextBox(c, box.end, malformed)) {
        Cursor r = c;
        r.at = ref->start;
        const std::uint32_t from = std::uint32_t(r.read(idSize));
        const std::uint64_t count = r.read(2);
        std::vector<std::uint32_t> to;
        for (std::uint64_t i = 0; i < count && r.ok; ++i)
            to.push_back(std::uint32_t(r.read(idSize)));
        if (!r.ok || r.at > ref->end)
            return false;
        if (ref->type == fourcc("dimg"))
            meta.derivedFrom[from] = to;
    }
    return !malformed;
}

bool readIprp(Cursor c, const Box &box, Meta &meta) {
    bool malformed = false;
    c.at = box.start;
    while (auto child = nextBox(c, box.end, malformed)) {
        Cursor p = c;
        if (child->type == fourcc("ipco")) {
            p.at = child->start;
            while (auto property = nextBox(p, child->end, malformed)) {
                const bool ispe = property->type == fourcc("ispe");
                std::pair<std::int64_t, std::int64_t> size{0, 0};
                if (ispe) {
                    Cursor s = p;
                    s.at = property->start + 4;
                    size.first = std::int64_t(s.read(4));
                    size.second = std::int64_t(s.read(4));
                    if (!s.ok || s.at > property->end)
                        return false;
                }
                meta.ispe.push_back(size);
                meta.isIspe.push_back(ispe);
            }
        } else if (child->type == fourcc("ipma")) {
            p.at = child->start;
            const int version = int(p.read(1));
            const int flags = int(p.read(3));
            const std::uint64_t count = p.read(4);
            for (std::uint64_t i = 0; i < count && p.ok; ++i) {
                const std::uint32_t id = std::uint32_t(p.read(version < 1 ? 2 : 4));
                const int associations = int(p.read(1));
                for (int a = 0; a < associations && p.ok; ++a) {
                    const int index = (flags & 1) ? int(p.read(2) & 0x7fff) : int(p.read(1) & 0x7f);
                    if (index > 0)
                        meta.properties[id].push_back(index - 1);
                }
            }
            if (!p.ok || p.at > child->end)
                return false;
        }
    }
    return !malformed;
}

// The first `length` bytes of an item's data.
QByteArray itemBytes(const Meta &meta, const Location &location, const HeifByteReader &read,
                     const QByteArray &metaBytes, std::int64_t metaOffset, int length) {
    QByteArray bytes;
    for (const Extent &extent : location.extents) {
        if (bytes.size() >= length)
            break;
        std::int64_t take = length - bytes.size();
        if (extent.length > 0 && extent.length < take)
            take = extent.length;
        if (location.method == 0) {
            bytes += read(extent.offset, take);
        } else if (location.method == 1 && meta.haveIdat) {
            const std::int64_t from = meta.idat.start + extent.offset;
            if (extent.offset < 0 || from >= meta.idat.end)
                break;
            const std::int64_t n = std::min(take, meta.idat.end - from);
            bytes += metaBytes.mid(qsizetype(from - metaOffset), qsizetype(n));
        } else {
            break;
        }
    }
    return bytes.left(length);
}

bool within(std::int64_t width, std::int64_t height, std::int64_t maxPixels) {
    return width >= 0 && height >= 0 && (width == 0 || height <= maxPixels / width);
}

std::optional<std::pair<std::int64_t, std::int64_t>> ispeOf(const Meta &meta, std::uint32_t item) {
    const auto found = meta.properties.find(item);
    if (found == meta.properties.end())
        return std::nullopt;
    for (int index : found->second)
        if (index < int(meta.ispe.size()) && meta.isIspe[size_t(index)])
            return meta.ispe[size_t(index)];
    return std::nullopt;
}

} // namespace

bool heifSizesWithin(const HeifByteReader &read, std::int64_t fileSize, std::int64_t maxPixels) {
    // Find the top-level meta box from the box headers alone.
    std::int64_t at = 0;
    std::optional<std::pair<std::int64_t, std::int64_t>> metaRange; // offset, size of the whole box
    while (at < fileSize) {
        const QByteArray header = read(at, 16);
        if (header.size() < 8)
            return false;
        Cursor c{reinterpret_cast<const uchar *>(header.constData()), header.size()};
        std::uint64_t size = c.read(4);
        const std::uint32_t type = std::uint32_t(c.read(4));
        if (size == 1)
            size = c.read(8);
        else if (size == 0)
            size = std::uint64_t(fileSize - at);
        if (!c.ok || size < 8 || size > std::uint64_t(fileSize - at))
            return false;
        if (type == fourcc("meta")) {
            metaRange = {at, std::int64_t(size)};
            break;
        }
        at += std::int64_t(size);
    }
    if (!metaRange || metaRange->second > maxMetaBytes)
        return false;
    const QByteArray metaBytes = read(metaRange->first, metaRange->second);
    if (metaBytes.size() != metaRange->second)
        return false;

    Cursor c{reinterpret_cast<const uchar *>(metaBytes.constData()), metaBytes.size()};
    bool malformed = false;
    const std::optional<Box> metaHeader = nextBox(c, metaBytes.size(), malformed);
    if (!metaHeader || metaHeader->end - metaHeader->start < 4)
        return false;
    const Box metaBox = *metaHeader;
    Meta meta;
    c.at = metaBox.start + 4; // version and flags
    Box iinf, iloc, iref, iprp;
    bool haveIinf = false, haveIloc = false, haveIref = false, haveIprp = false;
    while (auto box = nextBox(c, metaBox.end, malformed)) {
        if (box->type == fourcc("iinf"))
            iinf = *box, haveIinf = true;
        else if (box->type == fourcc("iloc"))
            iloc = *box, haveIloc = true;
        else if (box->type == fourcc("iref"))
            iref = *box, haveIref = true;
        else if (box->type == fourcc("iprp"))
            iprp = *box, haveIprp = true;
        else if (box->type == fourcc("idat"))
            meta.idat = *box, meta.haveIdat = true;
    }
    if (malformed || !c.ok)
        return false;
    if ((haveIinf && !readIinf(c, iinf, meta)) || (haveIloc && !readIloc(c, iloc, meta)) ||
        (haveIref && !readIref(c, iref, meta)) || (haveIprp && !readIprp(c, iprp, meta)))
        return false;

    for (size_t i = 0; i < meta.ispe.size(); ++i)
        if (meta.isIspe[i] && !within(meta.ispe[i].first, meta.ispe[i].second, maxPixels))
            return false;

    const HeifByteReader fromFile = [&read, fileSize](std::int64_t offset, std::int64_t length) {
        if (offset < 0 || offset >= fileSize)
            return QByteArray();
        return read(offset, std::min(length, fileSize - offset));
    };
    for (const auto &[id, type] : meta.itemTypes) {
        const bool grid = type == fourcc("grid");
        if (!grid && type != fourcc("iovl"))
            continue;
        const auto location = meta.locations.find(id);
        if (location == meta.locations.end())
            return false;
        // grid: version, flags, rows - 1, columns - 1, size; iovl: version, flags, four 16-bit
        // fill values, size. The size is two 16-bit values, or 32-bit ones with flag bit 0.
        const QByteArray data = itemBytes(meta, location->second, fromFile, metaBytes, 0, grid ? 12 : 18);
        Cursor d{reinterpret_cast<const uchar *>(data.constData()), data.size()};
        d.skip(1);
        const int flags = int(d.read(1));
        const int rows = grid ? int(d.read(1)) + 1 : 0;
        const int columns = grid ? int(d.read(1)) + 1 : 0;
        if (!grid)
            d.skip(8);
        const int sizeBytes = (flags & 1) ? 4 : 2;
        const std::int64_t width = std::int64_t(d.read(sizeBytes));
        const std::int64_t height = std::int64_t(d.read(sizeBytes));
        if (!d.ok || !within(width, height, maxPixels))
            return false;
        if (grid) {
            // Every tile has the size of the first; together they must cover the canvas.
            const auto tiles = meta.derivedFrom.find(id);
            if (tiles == meta.derivedFrom.end() || tiles->second.empty())
                return false;
            const auto tile = ispeOf(meta, tiles->second.front());
            if (!tile || width > std::int64_t(columns) * tile->first ||
                height > std::int64_t(rows) * tile->second)
                return false;
        }
    }
    return true;
}

bool heifSizesWithin(const QByteArray &file, std::int64_t maxPixels) {
    return heifSizesWithin(
        [&file](std::int64_t offset, std::int64_t length) {
            if (offset < 0 || offset >= file.size() || length <= 0)
                return QByteArray();
            return file.mid(qsizetype(offset),
                            qsizetype(std::min<std::int64_t>(length, file.size() - offset)));
        },
        file.size(), maxPixels);
}

} // namespace quarlo
