#pragma once
// Keyed web requests for exchanges that need the whole response in memory:
// the remote version list and description, the copy of the built-in archive
// out of the package, the promotion icons (as "file://" addresses) and the
// online services' posts. Each request runs as a routine on the host of its
// integer key, a WWWScript on the object "wwwscript" + key under
// "wwwParent" (both kept across scene loads), so UnLoad(key) stops every
// request of the key at once, with no callback.
//
// Keys in use: 0 one-off requests, 1 to 94 one level's download, -1 the
// thumbnail check, -2 the repository's update check.
//
// A request succeeds when the engine reports success (a 2xx status or a
// readable file); transport failures and other statuses call the error
// callback, which may be empty.
//
// Every request carries limits (WWWRequestLimits): its time-outs, a whole
// minute at most unless the caller sets another deadline, the largest reply
// it takes (a longer one is cut off as it arrives and fails the request)
// and whether its address is private, so that no log line names it.
//
// Reading a long reply would stall a frame: Read runs the reading on a
// worker thread and hands its result back on the main thread, on the key's
// host, so UnLoad(key) drops it like a request.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/io/WebRequest.h"
#include "framework/OffFrame.h"

namespace game {

struct WWWRequestLimits {
    float connectTimeout = 10;
    float idleTimeout = 10;
    // A reply trickling in a byte at a time must not hold its caller for
    // ever; a minute takes the largest text any caller reads (megabytes)
    // over a slow mobile link.
    float totalTimeout = 60;
    int64_t maxBytes = 0;  // the largest reply taken; 0: any
    bool privateAddress = false;
    // The request names the player (a device id of the caller's headers):
    // a redirect keeps it on its host.
    bool carriesCredentials = false;
};

class WWWManager {
public:
    using WWW = std::shared_ptr<engine::WebRequest>;
    // The request for the path completed; the caller reads text or bytes.
    using WWWEvent = std::function<void(const std::string& path, const WWW& www)>;
    using Error = std::function<void(const std::string& path)>;
    // A batch completed: each path's completed request.
    using WWWEvents = std::function<void(const std::map<std::string, WWW>& wwws)>;
    // A batch advanced; progress runs from 0 to 1.
    using ProgressEvents = std::function<void(const std::string& path, const WWW& www, float progress)>;
    using Headers = std::map<std::string, std::string>;

    // GET of the path.
    static void Load(const std::string& wwwPath, WWWEvent wwwEvent, Error error, int key);
    static void Load(const std::string& wwwPath, WWWEvent wwwEvent, Error error, int key,
                     const WWWRequestLimits& limits);
    // GET of each path, one after the other; the paths must be distinct.
    static void Load(const std::vector<std::string>& wwwPaths, WWWEvents wwwEvents, ProgressEvents progress,
                     Error errorEvent, int key);
    // POST of the form's fields, URL-encoded.
    static void Send(const std::string& wwwPath, const engine::WebRequest::Fields& form, WWWEvent wwwEvent,
                     Error error, int key);
    // POST of the bytes with the headers ("Content-Type" among them gives the
    // body's type, else application/octet-stream).
    static void SendHeaders(const std::string& wwwPath, const std::vector<uint8_t>& bytes,
                            const Headers& headers, WWWEvent wwwEvent, Error error, int key);
    static void SendHeaders(const std::string& wwwPath, const std::vector<uint8_t>& bytes,
                            const Headers& headers, WWWEvent wwwEvent, Error error, int key,
                            const WWWRequestLimits& limits);

    // Runs the reading on a worker thread (it must log nothing and touch
    // nothing of the main thread's) and calls done with its result on the
    // main thread in a later frame, unless the key is unloaded meanwhile.
    template <class T>
    static void Read(int key, std::function<T()> reading, std::function<void(T)> done);

    // Stops every request of the key (no callbacks) and destroys its host;
    // a key without a host does nothing.
    static void UnLoad(int key);
    static void UnLoad(const std::vector<int>& keys);

    // The key's host, made (with "wwwParent") on first use.
    static engine::Ref<class WWWScript> CreateWWWScript(int key);

    static inline engine::Ref<engine::GameObject> m_wwwParent;
    static inline std::map<int, engine::Ref<WWWScript>> m_wwwScripts;
};

// The host of one key's requests. It has no state of its own but the
// requests in flight, which it aborts when the key is unloaded.
class WWWScript : public engine::Behaviour {
public:
    using WWW = WWWManager::WWW;

    void Awake() override;
    void OnDestroy() override { AbortAll(); }

    void Load(const std::string& wwwPath, WWWManager::WWWEvent wwwEvent, WWWManager::Error error,
              const WWWRequestLimits& limits = {});
    void Load(const std::vector<std::string>& wwwPaths, WWWManager::WWWEvents wwwEvents,
              WWWManager::ProgressEvents progress, WWWManager::Error errorEvent);
    void Send(const std::string& wwwPath, const engine::WebRequest::Fields& form,
              WWWManager::WWWEvent wwwEvent, WWWManager::Error error);
    void SendHeaders(const std::string& wwwPath, const std::vector<uint8_t>& bytes,
                     const WWWManager::Headers& headers, WWWManager::WWWEvent wwwEvent,
                     WWWManager::Error error, const WWWRequestLimits& limits = {});

    // Ends every request still running, without callbacks.
    void AbortAll();

    template <class T>
    void Read(std::function<T()> reading, std::function<void(T)> done) {
        StartRoutine(RunRead<T>(std::move(reading), std::move(done)));
    }

private:
    template <class T>
    static engine::Routine RunRead(std::function<T()> reading, std::function<void(T)> done) {
        OffFrame<T> work(std::move(reading));
        co_await work;
        T result = work.take();
        if (done) done(std::move(result));
    }
    engine::Routine Run(WWW www, WWWManager::WWWEvent wwwEvent, WWWManager::Error error,
                        WWWRequestLimits limits = {});
    engine::Routine RecursiveLoad(std::vector<std::string> wwwPaths, WWWManager::WWWEvents wwwEvents,
                                  WWWManager::ProgressEvents progress, WWWManager::Error errorEvent);
    // Sends the request and waits for it; true when it succeeded.
    static bool Succeeded(const WWW& www);

    std::vector<std::weak_ptr<engine::WebRequest>> m_inFlight;
};

template <class T>
void WWWManager::Read(int key, std::function<T()> reading, std::function<void(T)> done) {
    CreateWWWScript(key)->Read<T>(std::move(reading), std::move(done));
}

}  // namespace game
