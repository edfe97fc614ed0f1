/*
 * Records the categories each class implements and answers which classes belong to given ones.
 * Registering categories also registers the manager's factory if it is absent, so clients can
 * reach the manager through CoCreateInstance. A query collects matches under the lock, drops
 * classes that are no longer registered, and returns an enumerator that owns its list, so later
 * changes to the table do not affect it.
 */
#include "platform/com/ComponentCategories.h"

#include "platform/com/ComObject.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace {

struct Categories {
    std::mutex mutex;
    std::map<CLSID, std::vector<CATID>> implemented;
};

Categories& TheCategories() {
    static Categories categories;
    return categories;
}

class CEnumGUID final : public com::ComObject<IEnumGUID> {
public:
    explicit CEnumGUID(std::vector<GUID> ids) : m_ids(std::move(ids)) {}

    HRESULT Next(ULONG celt, GUID* rgelt, ULONG* pceltFetched) override {
        // A caller asking for one id may leave out the count, because the return value already
        // tells whether it was filled; for more, a partial result needs the count.
        if (!rgelt || (celt > 1 && !pceltFetched))
            return E_POINTER;
        ULONG fetched = 0;
        while (fetched < celt && m_next < m_ids.size())
            rgelt[fetched++] = m_ids[m_next++];
        if (pceltFetched)
            *pceltFetched = fetched;
        // With three ids, Next(2) fetches 2 and returns S_OK, and a second Next(2) fetches 1 and
        // returns S_FALSE.
        return fetched == celt ? S_OK : S_FALSE;
    }
    HRESULT Skip(ULONG celt) override {
        m_next = std::min(m_ids.size(), m_next + celt);
        return m_next < m_ids.size() ? S_OK : S_FALSE;
    }
    HRESULT Reset() override {
        m_next = 0;
        return S_OK;
    }
    HRESULT Clone(IEnumGUID** ppenum) override {
        if (!ppenum)
            return E_POINTER;
        CComPtr<CEnumGUID> copy = com::MakeComObject<CEnumGUID>(m_ids);
        // The copy starts at the same position, and afterwards the two advance independently.
        copy->m_next = m_next;
        // QueryInterface adds the caller's reference before the local pointer drops its own, so
        // the clone survives with the caller as its owner.
        return copy->QueryInterface(IEnumGUID::iid, reinterpret_cast<void**>(ppenum));
    }

private:
    std::vector<GUID> m_ids;
    std::size_t m_next = 0;
};

class CCategoryManager final : public com::ComObject<ICatInformation> {
public:
    HRESULT EnumClassesOfCategories(ULONG cImplemented, const CATID rgcatidImpl[], ULONG cRequired,
                                    const CATID rgcatidReq[], IEnumCLSID** ppenumClsid) override {
        if (!ppenumClsid)
            return E_POINTER;
        *ppenumClsid = nullptr;
        if ((cImplemented && !rgcatidImpl) || (cRequired && !rgcatidReq))
            return E_INVALIDARG;
        std::vector<GUID> found;
        {
            Categories& categories = TheCategories();
            // The lock ends with this block, before IsClassRegistered takes the registry's mutex,
            // so the two are not held together.
            std::lock_guard lock(categories.mutex);
            for (const auto& entry : categories.implemented) {
                const std::vector<CATID>& implemented = entry.second;
                auto implements = [&implemented](REFCATID catid) {
                    return std::find(implemented.begin(), implemented.end(), catid) != implemented.end();
                };
                // Having one of the listed categories is enough, and with a count of 0 no class
                // matches.
                if (std::any_of(rgcatidImpl, rgcatidImpl + cImplemented, implements))
                    found.push_back(entry.first);
            }
        }
        // A class taken out of the registry is no longer there to be created.
        std::erase_if(found, [](REFCLSID clsid) { return !com::IsClassRegistered(clsid); });
        CComPtr<CEnumGUID> enumerator = com::MakeComObject<CEnumGUID>(std::move(found));
        return enumerator->QueryInterface(IEnumGUID::iid, reinterpret_cast<void**>(ppenumClsid));
    }
};

} // namespace

namespace com {

void RegisterImplementedCategories(REFCLSID clsid, std::vector<CATID> categories) {
    // An existing manager registration is kept, whether it came from an earlier call or from a
    // host.
    if (!IsClassRegistered(CLSID_StdComponentCategoriesMgr))
        RegisterClassFactory(CLSID_StdComponentCategoriesMgr, FactoryOf<CCategoryManager>(), CLSCTX_ALL);
    Categories& all = TheCategories();
    std::lock_guard lock(all.mutex);
    // Replaces the whole list of the class; a second call does not add to the first.
    all.implemented[clsid] = std::move(categories);
}

void UnregisterImplementedCategories(REFCLSID clsid) {
    Categories& all = TheCategories();
    std::lock_guard lock(all.mutex);
    // Erasing a class that has no entry does nothing, and the manager's factory stays registered.
    all.implemented.erase(clsid);
}

} // namespace com
