#pragma once

#include <string>
#include <vector>

#include "records/google.h"
#include "sync_google/broker.h"

namespace orvane {

enum class SignInRoute { Direct, Broker };

Result<SyncAccount> find_sync_account(Database& db, std::string_view id);
SyncAccount mask_sync_account_tokens(SyncAccount account);

// The only way in which an account comes to be. One that is connected already keeps its progress.
Result<SyncAccount> save_signed_in_account(const GoogleServices& services, SignInRoute route,
                                           const GoogleProfile& profile, const TokenGrant& grant);
// What the user left unticked at the last sign-in.
std::vector<std::string> stored_scope_warnings(Database& db, const std::string& account_id);

// The stored token while it has time left, otherwise a fresh one by the route that the account came in by.
Result<std::string> ensure_google_access_token(const GoogleServices& services, const SyncAccount& account,
                                               const OAuthClient& client);
// Requests on behalf of that account.
Result<GoogleHttp> authorize(const GoogleServices& services, std::string_view account_id, const OAuthClient& client);

}  // namespace orvane
