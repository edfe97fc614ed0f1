#pragma once

// Where a component variable's password lives. A password bound as "Constant"
// is not written into the page: it goes to the user's credential store and
// the page's record keeps only the reference. Records of older pages that
// still hold the password itself keep working (the password is used as it
// stands) and are reported as stored in the clear.

#include "host/components/CredentialStore.h"
#include "host/server/ServerDataObjects.h"

#include <string>
#include <vector>

namespace tp::server {

// The bind type as records store it (the text of IDS_CONSTANT).
inline constexpr const char* kConstantBindType = "Constant";

// The password the connection uses: the stored secret for a reference (empty
// when the store no longer holds it), otherwise the value as it stands.
CString ConnectionPassword(const CQXKovrinComponentData& record,
                           const tp::components::CredentialStore& store = tp::components::CredentialStore());

// Whether the record keeps a constant password in the page itself.
bool HoldsClearPassword(const CQXKovrinComponentData& record);

// The names of the component variables of a page's server model (its
// IQXServerPage) that hold a constant password in the clear.
std::vector<CString> ComponentsWithClearPasswords(IDispatch* model);

struct [[nodiscard]] PagePassword {
    CString value;      // what the page's record is to hold; empty when the reason is given
    std::string reason; // why the password could not be moved to the store; empty when it was
};
// The password value to write into the page for the record: a reference for a
// constant password (storing it first when the record holds it in the clear),
// the value unchanged otherwise. When the store cannot be written there is
// no value to write (never the password itself) and the reason says why.
PagePassword
PasswordForPage(const CQXKovrinComponentData& record,
                const tp::components::CredentialStore& store = tp::components::CredentialStore());

} // namespace tp::server
