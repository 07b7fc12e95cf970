/*
 * Runs web requests as routines on one host object per key. WWWManager's static functions find or
 * make the key's host and pass the call on; the host builds the engine request and starts Run,
 * which applies the limits, waits for the end and calls the success or the error callback. A batch
 * goes through RecursiveLoad, which awaits Run for one path at a time. Hosts keep weak pointers to
 * their requests, so that unloading a key can abort them before its object is destroyed.
 */
#include "repository/WWWManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "framework/Debuger.h"

namespace game {

namespace {
constexpr std::string_view kDefaultContentType = "application/octet-stream";

// An entry whose Ref tests false looks the same as no entry, so CreateWWWScript then makes a new
// host.
engine::Ref<WWWScript> HostOf(int key) {
    auto found = WWWManager::m_wwwScripts.find(key);
    return found == WWWManager::m_wwwScripts.end() ? engine::Ref<WWWScript>() : found->second;
}
}  // namespace

engine::Ref<WWWScript> WWWManager::CreateWWWScript(int key) {
    if (auto host = HostOf(key)) return host;
    if (!m_wwwParent) {
        m_wwwParent = engine::GameObject::Create("wwwParent");
        engine::DontDestroyOnLoad(m_wwwParent);
    }
    auto holder = engine::GameObject::Create("wwwscript" + std::to_string(key));
    holder->transform()->SetParent(m_wwwParent->transform());
    auto host = holder->AddComponent<WWWScript>();
    // Assigned rather than inserted, since the key may still have an entry with a dead Ref, which
    // an insert would leave in place.
    m_wwwScripts[key] = host;
    return host;
}

void WWWManager::Load(const std::string& wwwPath, WWWEvent wwwEvent, Error error, int key) {
    // Without limits from the caller, the defaults of WWWRequestLimits apply.
    CreateWWWScript(key)->Load(wwwPath, std::move(wwwEvent), std::move(error));
}

void WWWManager::Load(const std::string& wwwPath, WWWEvent wwwEvent, Error error, int key,
                      const WWWRequestLimits& limits) {
    CreateWWWScript(key)->Load(wwwPath, std::move(wwwEvent), std::move(error), limits);
}

void WWWManager::Load(const std::vector<std::string>& wwwPaths, WWWEvents wwwEvents, ProgressEvents progress,
                      Error errorEvent, int key) {
    CreateWWWScript(key)->Load(wwwPaths, std::move(wwwEvents), std::move(progress), std::move(errorEvent));
}

void WWWManager::Send(const std::string& wwwPath, const engine::WebRequest::Fields& form, WWWEvent wwwEvent,
                      Error error, int key) {
    CreateWWWScript(key)->Send(wwwPath, form, std::move(wwwEvent), std::move(error));
}

void WWWManager::SendHeaders(const std::string& wwwPath, const std::vector<uint8_t>& bytes,
                             const Headers& headers, WWWEvent wwwEvent, Error error, int key) {
    CreateWWWScript(key)->SendHeaders(wwwPath, bytes, headers, std::move(wwwEvent), std::move(error));
}

void WWWManager::SendHeaders(const std::string& wwwPath, const std::vector<uint8_t>& bytes,
                             const Headers& headers, WWWEvent wwwEvent, Error error, int key,
                             const WWWRequestLimits& limits) {
    CreateWWWScript(key)->SendHeaders(wwwPath, bytes, headers, std::move(wwwEvent), std::move(error), limits);
}

void WWWManager::UnLoad(int key) {
    auto found = m_wwwScripts.find(key);
    if (found == m_wwwScripts.end()) return;
    Debuger::Log("www manger 卸载" + std::to_string(key));
    if (auto host = found->second) {
        // Aborted before the object is destroyed, so the requests are ended here whenever the
        // engine gets round to OnDestroy, whose own AbortAll then finds an empty list.
        host->AbortAll();
        engine::Destroy(host->gameObject());
    }
    // Erased even when the Ref was dead, so the key's next request starts with a new host.
    m_wwwScripts.erase(found);
}

void WWWManager::UnLoad(const std::vector<int>& keys) {
    for (int key : keys) UnLoad(key);
}

void WWWScript::Awake() {
    // The host lives under "wwwParent", which itself survives scene loads;
    // marking the host marks that root.
    engine::DontDestroyOnLoad(gameObject());
}

void WWWScript::AbortAll() {
    // Aborting detaches each request's callbacks; the routines waiting on
    // them stop with the host's object.
    auto inFlight = std::move(m_inFlight);
    // The member is empty before the first Abort runs, so the loop walks a local list that nothing
    // else can change.
    m_inFlight.clear();
    for (auto& weak : inFlight)
        if (auto www = weak.lock()) www->Abort();
}

// Only looks at the request's state. Sending and waiting happen in Run, so the answer has a
// meaning only after its co_await.
bool WWWScript::Succeeded(const WWW& www) {
    return www->isDone() && www->result() == engine::WebResult::Success;
}

// Parameters come by value because the routine outlives the call that started it; references to
// the caller's arguments would dangle once it is suspended.
engine::Routine WWWScript::Run(WWW www, WWWManager::WWWEvent wwwEvent, WWWManager::Error error,
                               WWWRequestLimits limits) {
    // Pointers to released requests are swept out when a new one starts, so a long-used key does
    // not gather dead entries. Being weak, the list keeps no reply in memory.
    std::erase_if(m_inFlight, [](const auto& weak) { return weak.expired(); });
    m_inFlight.push_back(www);
    // The limits have to be on the request before Send starts it.
    www->connectTimeout = limits.connectTimeout;
    www->idleTimeout = limits.idleTimeout;
    www->totalTimeout = limits.totalTimeout;
    // A reply past the cap is cut off as it arrives, never held whole.
    www->maxBytes = limits.maxBytes;
    www->carriesCredentials = limits.carriesCredentials;
    co_await www->Send();
    const std::string path = www->url();
    const bool tooLarge = www->tooLarge();
    if (!Succeeded(www)) {
        // A transport error's text may name the host, so a private request
        // gives only its kind and status.
        const std::string where = limits.privateAddress ? std::string("a request") : path;
        // The size cap is reported first, for private requests too, as that text holds no address.
        // Otherwise a private request that got status 404 ends in " (HTTP 404)", and one with
        // status 0 shows only the result's name.
        const std::string why =
            tooLarge ? "the reply is larger than " + std::to_string(limits.maxBytes) + " bytes"
            : limits.privateAddress
                ? std::string(engine::ToString(www->result())) +
                      (www->status() ? " (HTTP " + std::to_string(www->status()) + ")" : "")
                : www->error();
        // A failed download is no debug chatter: logged whatever the gate.
        engine::Log::Warning("WWWManager: " + where + " failed: " + engine::Log::Excerpt(why, 200));
        // The callback gets the full path even for a private request; only the log line leaves it
        // out.
        if (error) error(path);
        co_return;
    }
    if (wwwEvent) wwwEvent(path, www);
}

void WWWScript::Load(const std::string& wwwPath, WWWManager::WWWEvent wwwEvent, WWWManager::Error error,
                     const WWWRequestLimits& limits) {
    StartRoutine(Run(engine::WebRequest::Get(wwwPath), std::move(wwwEvent), std::move(error), limits));
}

void WWWScript::Send(const std::string& wwwPath, const engine::WebRequest::Fields& form,
                     WWWManager::WWWEvent wwwEvent, WWWManager::Error error) {
    StartRoutine(Run(engine::WebRequest::PostForm(wwwPath, form), std::move(wwwEvent), std::move(error)));
}

void WWWScript::SendHeaders(const std::string& wwwPath, const std::vector<uint8_t>& bytes,
                            const WWWManager::Headers& headers, WWWManager::WWWEvent wwwEvent,
                            WWWManager::Error error, const WWWRequestLimits& limits) {
    std::string contentType(kDefaultContentType);
    // HTTP header names ignore case, so any spelling of Content-Type counts. The map's keys do
    // respect case: with two spellings present, the later in key order gives the body's type.
    for (const auto& [name, value] : headers) {
        std::string lower = name;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower == "content-type") contentType = value;
    }
    // Built from a range of iterators, so zero bytes in the body are kept.
    auto www = engine::WebRequest::Post(wwwPath, std::string(bytes.begin(), bytes.end()), contentType);
    for (const auto& [name, value] : headers) www->SetHeader(name, value);
    StartRoutine(Run(std::move(www), std::move(wwwEvent), std::move(error), limits));
}

void WWWScript::Load(const std::vector<std::string>& wwwPaths, WWWManager::WWWEvents wwwEvents,
                     WWWManager::ProgressEvents progress, WWWManager::Error errorEvent) {
    StartRoutine(RecursiveLoad(wwwPaths, std::move(wwwEvents), std::move(progress), std::move(errorEvent)));
}

// A loop in spite of its name. The replies gathered so far live in this routine's map, so the
// whole batch stays in memory until the final callback.
engine::Routine WWWScript::RecursiveLoad(std::vector<std::string> wwwPaths, WWWManager::WWWEvents wwwEvents,
                                         WWWManager::ProgressEvents progress, WWWManager::Error errorEvent) {
    std::map<std::string, WWW> wwws;
    const size_t count = wwwPaths.size();
    if (count == 0) {
        // An empty batch counts as a success. Here the batch callback comes before the progress
        // call, while in a batch with paths the last progress call comes first.
        if (wwwEvents) wwwEvents(wwws);
        if (progress) progress({}, {}, 1.0f);
        co_return;
    }
    // One after the other: the next request starts when the last succeeded.
    for (const std::string& path : wwwPaths) {
        bool failed = false;
        WWW done;
        // The callbacks write to locals by reference, which works because this routine's frame
        // stays alive, suspended, until Run has ended.
        co_await Run(
            engine::WebRequest::Get(path), [&](const std::string&, const WWW& www) { done = www; },
            [&](const std::string&) { failed = true; });
        // The first failure ends the batch: later paths are not requested, the replies already
        // received are dropped, and the batch callback does not run.
        if (failed || !done) {
            if (errorEvent) errorEvent(path);
            co_return;
        }
        // Progress counts the map's entries, which is why paths must be distinct. With the same
        // path given twice the map stays at one entry, and progress would report 1.9 / 2 = 0.95
        // both times and not reach 1.
        wwws[path] = done;
        const size_t finished = wwws.size();
        if (progress) {
            // k of n done reports k / n, but with one path left it reports
            // (k + 0.9) / n: three paths give 1/3, 2.9/3, then 1.
            const float part =
                count - finished == 1 ? static_cast<float>(finished) + 0.9f : static_cast<float>(finished);
            progress(path, done, part / static_cast<float>(count));
        }
    }
    if (wwwEvents) wwwEvents(wwws);
}

}  // namespace game
