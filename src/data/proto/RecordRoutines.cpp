/*
 * Turns records, recordings and manifests into protobuf fields and back. A write function emits
 * its fields under fixed numbers; its read partner loops over headers until the message ends,
 * picks the member by the same number and skips numbers it doesn't know. The two must therefore
 * change together. Lists that mix entry classes go through an envelope, writeRecord and
 * readRecord, whose field number tells the class, while lists of one class mostly hold the bare
 * message. Class messages are read into the object passed in, or into a new one when it is null.
 */
#include "src/data/proto/RecordRoutines.h"

#include <typeinfo>

#include "src/data/proto/RoutineSupport.h"

namespace Tarvo::Protobuf::routines {

using namespace members;

namespace {

// Lets one read function serve both cases: a given object is merged into, keeping members whose
// fields don't occur, and a null one is replaced by a fresh object with default values.
template <class C> std::shared_ptr<C> orNew(std::shared_ptr<C> v) {
    return v ? std::move(v) : std::make_shared<C>();
}

// One sub-item per point, each with its own header. An absent list and an empty one both write
// nothing, so an empty list comes back as absent.
void putVec2List(ProtoWriter& w, std::uint32_t field, const std::optional<std::vector<ProVec2>>& list) {
    if (!list)
        return;
    for (const ProVec2& p : *list)
        putSub(w, field, [&] { write(w, p); });
}

// Handles one occurrence of the field, so a list of n points takes n calls and keeps their order.
// A coordinate missing from the input stays 0.
void takeVec2(ProtoReader& r, std::optional<std::vector<ProVec2>>& list) {
    ProVec2 p;
    r.readSub([&] { read(r, p); });
    appendTo(list).push_back(p);
}

// Null entries are left out, not marked: a list of three with a null in the middle is read back as
// two, so positions can shift.
template <class C>
void putEntries(ProtoWriter& w, std::uint32_t field,
                const std::optional<std::vector<std::shared_ptr<C>>>& list) {
    if (!list)
        return;
    for (const auto& e : *list)
        if (e)
            putSub(w, field, [&] { write(w, *e); });
}

// Like putEntries, but wraps each entry in the envelope so that its class can be recovered on
// reading.
void putEnvelopes(ProtoWriter& w, std::uint32_t field, const std::optional<ProRecordList>& list) {
    if (!list)
        return;
    for (const auto& e : *list)
        if (e)
            putSub(w, field, [&] { writeRecord(w, *e); });
}

// The read function may return a new object, so its result has to replace the pointer passed in.
template <class C> std::shared_ptr<C> takeMessage(ProtoReader& r, std::shared_ptr<C> v) {
    r.readSub([&] { v = read(r, std::move(v)); });
    return v;
}

std::shared_ptr<ProRecord> takeEnvelope(ProtoReader& r) {
    std::shared_ptr<ProRecord> e;
    r.readSub([&] { e = readRecord(r, nullptr); });
    return e;
}

// Envelope field of class E: reads into the entry so far when it is an E,
// otherwise into a new E that takes over what the entry so far holds.
template <class E> std::shared_ptr<ProRecord> takeEntry(ProtoReader& r, std::shared_ptr<ProRecord> so_far) {
    std::shared_ptr<E> entry;
    if (so_far) {
        // Compares the exact class; a cast would also accept an object derived from E.
        if (typeid(*so_far) == typeid(E)) {
            entry = std::static_pointer_cast<E>(so_far);
        } else {
            entry = std::make_shared<E>();
            // Op is all that carries over. When the envelope names a second, different class, the
            // fields read for the first are dropped.
            entry->Op = so_far->Op;
        }
    }
    // With no entry so far the pointer is still null, and the read function creates the E.
    return takeMessage(r, std::move(entry));
}

} // namespace

// ---- value structures ----

void write(ProtoWriter& w, const ProVec2& v) {
    putFloat(w, 1, v.x);
    putFloat(w, 2, v.y);
}

void read(ProtoReader& r, ProVec2& v) {
    // A header of 0 means the end of this message, not of the whole input. If a field occurs
    // twice, the later value stays.
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v.x = r.readFloat();
            break;
        case 2:
            v.y = r.readFloat();
            break;
        default:
            r.skipField();
        }
    }
}

void write(ProtoWriter& w, const ProTouchBegin& v) {
    putFloat(w, 1, v.t);
    putSub(w, 2, [&] { write(w, v.pos); });
    // Written only when true. Its absence leaves the member as it was, which is false in a new
    // value.
    if (v.ti)
        w.writeUInt32(3, 1);
}

void read(ProtoReader& r, ProTouchBegin& v) {
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v.t = r.readFloat();
            break;
        case 2:
            // Reads into the existing position, so a second occurrence changes only the
            // coordinates it contains.
            r.readSub([&] { read(r, v.pos); });
            break;
        case 3:
            v.ti = r.readBool();
            break;
        default:
            r.skipField();
        }
    }
}

void write(ProtoWriter& w, const ProTouchEnd& v) {
    putFloat(w, 1, v.t);
    putSub(w, 2, [&] { write(w, v.pos); });
}

void read(ProtoReader& r, ProTouchEnd& v) {
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v.t = r.readFloat();
            break;
        case 2:
            r.readSub([&] { read(r, v.pos); });
            break;
        default:
            r.skipField();
        }
    }
}

void write(ProtoWriter& w, const ProTouchMove& v) {
    putInt32(w, 1, v.frameInv);
    // The two lists are written one after the other. The reader appends each to its own list, so
    // samples that belong together by index still do.
    putVec2List(w, 2, v.v1);
    putVec2List(w, 3, v.v2);
}

void read(ProtoReader& r, ProTouchMove& v) {
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v.frameInv = r.readInt32();
            break;
        case 2:
            takeVec2(r, v.v1);
            break;
        case 3:
            takeVec2(r, v.v2);
            break;
        default:
            r.skipField();
        }
    }
}

void write(ProtoWriter& w, const ProVec2_Half& v) {
    // The 16-bit patterns travel as plain unsigned numbers, with no conversion to float; the
    // reader refuses values above 65535.
    putUInt32(w, 1, v.x);
    putUInt32(w, 2, v.y);
}

void read(ProtoReader& r, ProVec2_Half& v) {
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v.x = r.readUInt16();
            break;
        case 2:
            v.y = r.readUInt16();
            break;
        default:
            r.skipField();
        }
    }
}

// ---- record entries ----

void write(ProtoWriter& w, const ProMatchBegin& v) {
    requireExact<ProMatchBegin>(v);
    // Numbering starts at 2, and Op isn't written here: it travels in field 1 of the envelope
    // around this message.
    putInt32(w, 2, v.aid);
    putInt32(w, 3, v.bid);
    putInt32(w, 4, v.cid);
    putInt32(w, 5, v.arid);
    putInt32(w, 6, v.fid);
    putInt32(w, 7, v.rwd);
}

std::shared_ptr<ProMatchBegin> read(ProtoReader& r, std::shared_ptr<ProMatchBegin> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 2:
            v->aid = r.readInt32();
            break;
        case 3:
            v->bid = r.readInt32();
            break;
        case 4:
            v->cid = r.readInt32();
            break;
        case 5:
            v->arid = r.readInt32();
            break;
        case 6:
            v->fid = r.readInt32();
            break;
        case 7:
            v->rwd = r.readInt32();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

void write(ProtoWriter& w, const ProRoundBegin& v) {
    requireExact<ProRoundBegin>(v);
    // The 16-bit members go out as int32. On reading, readInt16 throws for a value outside the
    // range, so a too large number can't wrap into a believable score.
    putInt32(w, 2, v.r);
    putSub(w, 3, [&] { write(w, v.w); });
    putInt32(w, 4, v.s);
}

std::shared_ptr<ProRoundBegin> read(ProtoReader& r, std::shared_ptr<ProRoundBegin> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 2:
            v->r = r.readInt16();
            break;
        case 3:
            r.readSub([&] { read(r, v->w); });
            break;
        case 4:
            v->s = r.readInt16();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

void write(ProtoWriter& w, const ProTouch& v) {
    requireExact<ProTouch>(v);
    // The three parts are separate sub-messages, each with its own field numbers, so number 1
    // inside one of them has nothing to do with number 1 here.
    putSub(w, 1, [&] { write(w, v.begin); });
    putSub(w, 2, [&] { write(w, v.end); });
    putSub(w, 3, [&] { write(w, v.move); });
}

std::shared_ptr<ProTouch> read(ProtoReader& r, std::shared_ptr<ProTouch> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            r.readSub([&] { read(r, v->begin); });
            break;
        case 2:
            r.readSub([&] { read(r, v->end); });
            break;
        case 3:
            r.readSub([&] { read(r, v->move); });
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

void write(ProtoWriter& w, const ProTMove& v) {
    requireExact<ProTMove>(v);
    putFloat(w, 2, v.t);
    putVec2List(w, 3, v.m);
}

std::shared_ptr<ProTMove> read(ProtoReader& r, std::shared_ptr<ProTMove> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 2:
            v->t = r.readFloat();
            break;
        case 3:
            // Called once for each point of the track, as the points are repeated fields and not
            // one packed block.
            takeVec2(r, v->m);
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

void write(ProtoWriter& w, const ProBtnRec& v) {
    requireExact<ProBtnRec>(v);
    // Button entries are written bare, without an envelope, so Op isn't sent; the constructor sets
    // it to OP_BTN again when the entry is read.
    putFloat(w, 2, v.t);
    putEnum(w, 3, v.b, ProBtnEnum_lo, ProBtnEnum_hi, "ProBtnEnum");
}

std::shared_ptr<ProBtnRec> read(ProtoReader& r, std::shared_ptr<ProBtnRec> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 2:
            v->t = r.readFloat();
            break;
        case 3:
            // The bounds are the same pair the writer uses, so both sides have to accept a new
            // button together.
            v->b = takeEnum<ProBtnEnum>(r, ProBtnEnum_lo, ProBtnEnum_hi, "ProBtnEnum");
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

// ---- the envelope ----

void writeRecord(ProtoWriter& w, const ProRecord& v) {
    // The field number is what records the class: 10 to 13 for the four entry classes. A plain
    // ProRecord has no such field and sends only its Op. Other classes, such as ProBtnRec, have no
    // number here and end at requireExact.
    if (auto* mb = dynamic_cast<const ProMatchBegin*>(&v))
        putSub(w, 10, [&] { write(w, *mb); });
    else if (auto* rb = dynamic_cast<const ProRoundBegin*>(&v))
        putSub(w, 11, [&] { write(w, *rb); });
    else if (auto* t = dynamic_cast<const ProTouch*>(&v))
        putSub(w, 12, [&] { write(w, *t); });
    else if (auto* tm = dynamic_cast<const ProTMove*>(&v))
        putSub(w, 13, [&] { write(w, *tm); });
    else
        requireExact<ProRecord>(v);
    // Written after the class field despite its lower number, so on reading the typed entry
    // already exists and Op is set on it directly.
    putEnum(w, 1, v.Op, Operator_lo, Operator_hi, "Operator");
}

// Accepts the fields in either order. With 12 before 1, a ProTouch is built and then gets its Op.
// With 1 before 12, a plain ProRecord holds the Op until takeEntry swaps it for a ProTouch and
// copies the Op over.
std::shared_ptr<ProRecord> readRecord(ProtoReader& r, std::shared_ptr<ProRecord> v) {
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1: {
            const auto op = takeEnum<Operator>(r, Operator_lo, Operator_hi, "Operator");
            if (!v)
                v = std::make_shared<ProRecord>();
            v->Op = op;
            break;
        }
        case 10:
            v = takeEntry<ProMatchBegin>(r, std::move(v));
            break;
        case 11:
            v = takeEntry<ProRoundBegin>(r, std::move(v));
            break;
        case 12:
            v = takeEntry<ProTouch>(r, std::move(v));
            break;
        case 13:
            v = takeEntry<ProTMove>(r, std::move(v));
            break;
        default:
            r.skipField();
        }
    }
    // An envelope without known fields gives a plain ProRecord, so callers don't get null.
    return v ? v : std::make_shared<ProRecord>();
}

// ---- the recording ----

std::size_t sizeHint(const ProMatch& v) {
    // One byte of header, one of length and twice five for the floats, each a tag byte and four
    // bytes of data. A touch with 100 points in each of its two lists adds 48 + 12 * 200 = 2448
    // bytes to the estimate.
    constexpr std::size_t kVec2 = 12; // header, length and two floats
    auto points = [](const std::optional<std::vector<ProVec2>>& list) { return list ? list->size() : 0; };
    std::size_t n = 64;
    if (v.rec)
        for (const auto& e : *v.rec) {
            // A null entry is counted too, though it won't be written. The cast below accepts a
            // null pointer and gives null.
            n += 48;
            if (auto* t = dynamic_cast<const ProTouch*>(e.get()))
                n += kVec2 * (points(t->move.v1) + points(t->move.v2));
        }
    if (v.trec)
        for (const auto& e : *v.trec)
            if (e)
                n += 16 + kVec2 * points(e->m);
    if (v.brec)
        n += 12 * v.brec->size();
    // Only an estimate for the buffer's first size; the writer grows if it falls short.
    return n;
}

void write(ProtoWriter& w, const ProMatch& v) {
    requireExact<ProMatch>(v);
    putEnvelopes(w, 2, v.rec);
    // These entries go into envelopes although they are all ProTMove, which puts each one inside
    // field 13 of its field 3. The reader relies on that, so putEntries can't be used here.
    if (v.trec)
        for (const auto& e : *v.trec)
            if (e)
                putSub(w, 3, [&] { writeRecord(w, *e); });
    putEntries(w, 4, v.brec);
    putInt32(w, 5, v.fr);
    putInt32(w, 6, v.s);
}

std::shared_ptr<ProMatch> read(ProtoReader& r, std::shared_ptr<ProMatch> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 2:
            // Appends, so reading into a match that already has entries adds to them instead of
            // replacing them.
            appendTo(v->rec).push_back(takeEnvelope(r));
            break;
        case 3: {
            auto move = std::dynamic_pointer_cast<ProTMove>(takeEnvelope(r));
            // takeEnvelope doesn't return null, so a null here means another class. An empty
            // envelope ends here as well, since it is read as a plain ProRecord.
            if (!move)
                throw ProtoError(ProtoError::Kind::Cast, "a trec entry of the recording is not a ProTMove");
            appendTo(v->trec).push_back(std::move(move));
            break;
        }
        case 4:
            // The empty pointer makes a new object for each occurrence; passing the previous one
            // would merge all buttons into a single entry.
            appendTo(v->brec).push_back(takeMessage(r, std::shared_ptr<ProBtnRec>{}));
            break;
        case 5:
            v->fr = r.readInt32();
            break;
        case 6:
            v->s = r.readInt32();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

void write(ProtoWriter& w, const ProTMove_Half& v) {
    requireExact<ProTMove_Half>(v);
    putUInt32(w, 2, v.t);
    if (v.m)
        for (const ProVec2_Half& p : *v.m)
            putSub(w, 3, [&] { write(w, p); });
}

std::shared_ptr<ProTMove_Half> read(ProtoReader& r, std::shared_ptr<ProTMove_Half> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 2:
            v->t = r.readUInt16();
            break;
        case 3: {
            // Declared inside the case, so each point starts from zeros and takes nothing from the
            // one before.
            ProVec2_Half p;
            r.readSub([&] { read(r, p); });
            appendTo(v->m).push_back(p);
            break;
        }
        default:
            r.skipField();
        }
    }
    return v;
}

void write(ProtoWriter& w, const ProMatch_HalfPrecision& v) {
    requireExact<ProMatch_HalfPrecision>(v);
    putEnvelopes(w, 2, v.rec);
    // Field 3 holds bare messages here but envelopes in ProMatch, so the bytes of one form can't
    // be read as the other. The frame-rate figure and the seed have no field in this form.
    putEntries(w, 3, v.trec);
    putEntries(w, 4, v.brec);
}

std::shared_ptr<ProMatch_HalfPrecision> read(ProtoReader& r, std::shared_ptr<ProMatch_HalfPrecision> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 2:
            appendTo(v->rec).push_back(takeEnvelope(r));
            break;
        case 3:
            appendTo(v->trec).push_back(takeMessage(r, std::shared_ptr<ProTMove_Half>{}));
            break;
        case 4:
            appendTo(v->brec).push_back(takeMessage(r, std::shared_ptr<ProBtnRec>{}));
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

// ---- the manifest ----

void write(ProtoWriter& w, const ProABManifest& v) {
    requireExact<ProABManifest>(v);
    // Field 1 is the operator in this base message but the name in ProAB_Item, so the reader has
    // to know beforehand which class it is reading.
    putEnum(w, 1, v.Op, ABOperator_lo, ABOperator_hi, "ABOperator");
}

std::shared_ptr<ProABManifest> read(ProtoReader& r, std::shared_ptr<ProABManifest> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        if (r.fieldNumber() == 1)
            v->Op = takeEnum<ABOperator>(r, ABOperator_lo, ABOperator_hi, "ABOperator");
        else
            r.skipField();
    }
    return v;
}

void write(ProtoWriter& w, const ProAB_Item& v) {
    requireExact<ProAB_Item>(v);
    // Op isn't sent; the constructor sets it when the item is read.
    putString(w, 1, v.name);
    putString(w, 2, v.md5);
}

std::shared_ptr<ProAB_Item> read(ProtoReader& r, std::shared_ptr<ProAB_Item> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            // A field of length 0 still makes the name present, as an empty text.
            v->name = r.readString();
            break;
        case 2:
            v->md5 = r.readString();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

void write(ProtoWriter& w, const ProManifestFamily& v) {
    requireExact<ProManifestFamily>(v);
    // Null items are left out, and a family without items writes no bytes at all, so its list is
    // read back as absent.
    putEntries(w, 1, v.F);
}

std::shared_ptr<ProManifestFamily> read(ProtoReader& r, std::shared_ptr<ProManifestFamily> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        if (r.fieldNumber() == 1)
            appendTo(v->F).push_back(takeMessage(r, std::shared_ptr<ProAB_Item>{}));
        else
            r.skipField();
    }
    return v;
}

} // namespace Tarvo::Protobuf::routines
