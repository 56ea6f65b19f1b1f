// The browser build's HTTP client against the browser test's server: a table of requests sent
// together and polled once per animation frame; each prints one line "probe NAME {json}" when
// its final callback came, then "probe done". The argument is the server's address.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/HttpClient.h"

using namespace Engine;

namespace {

// One request and the record its callbacks fill in. They hold a raw pointer to it, so it must stay
// at one address until the request has ended.
struct Probe {
  std::string name;
  std::unique_ptr<HTTPRequest> request;
  // The counters start at 0 because the callbacks read them before adding. A length still at -2
  // means that no progress was reported.
  nlohmann::json seen = {{"calls", 0}, {"batches", 0}, {"fragments", 0}, {"small", 0}, {"bytes", 0}, {"sum", 0},
                         {"progress", 0}, {"length", -2}};
  bool abortWhenProcessing = false;
  bool done = false;
};

// Holds pointers, so growing the vector moves no Probe.
std::vector<std::unique_ptr<Probe>>& Probes() {
  static std::vector<std::unique_ptr<Probe>> probes;
  return probes;
}

// Queues a probe without sending it; the returned reference stays valid across later calls, so the
// caller can still set options on the request.
Probe& Add(const std::string& base, const std::string& name, const std::string& path, HTTPMethods method = HTTPMethods::Get) {
  Uri uri;
  std::string error;
  Uri::TryParse(base + path, uri, error);
  auto probe = std::make_unique<Probe>();
  probe->name = name;
  probe->request = std::make_unique<HTTPRequest>(uri, method);
  Probe* p = probe.get();
  // Can run several times for one request: a call in the Processing state counts as a batch, one
  // in any other state as final.
  p->request->SetCallback([p](HTTPRequest& request, HTTPResponse* response) {
    auto& seen = p->seen;
    seen["calls"] = seen["calls"].get<int>() + 1;
    if (request.State() == HTTPRequestStates::Processing) {
      seen["batches"] = seen["batches"].get<int>() + 1;
    } else {
      seen["state"] = HTTPRequestStateName(request.State());
      seen["response"] = response != nullptr;
      p->done = true;
    }
    // Without a response, the fields below keep their starting values or stay absent from the
    // printed line.
    if (!response) return;
    seen["status"] = response->StatusCode();
    seen["text"] = response->DataAsText();
    seen["streamed"] = response->IsStreamingFinished();
    for (const auto& fragment : response->GetStreamedFragments()) {
      seen["fragments"] = seen["fragments"].get<int>() + 1;
      // Fragments of 65536, 65536 and 18928 bytes count as 3 fragments, 1 small and 150000 bytes.
      if (fragment.size() != 65536) seen["small"] = seen["small"].get<int>() + 1;
      seen["bytes"] = seen["bytes"].get<std::int64_t>() + static_cast<std::int64_t>(fragment.size());
      std::uint32_t sum = seen["sum"].get<std::uint32_t>();
      // Carried on from the previous fragment, so the sum depends on the bytes and their order,
      // not on where they were split. Bytes 1 and 2 give 1 * 31 + 2 = 33; overflow wraps at 32
      // bits.
      for (const std::uint8_t byte : fragment) sum = sum * 31 + byte;
      seen["sum"] = sum;
    }
  });
  p->request->SetOnProgress([p](HTTPRequest&, std::int64_t downloaded, std::int64_t length) {
    p->seen["progress"] = p->seen["progress"].get<int>() + 1;
    p->seen["downloaded"] = downloaded;
    p->seen["length"] = length;
  });
  Probes().push_back(std::move(probe));
  return *p;
}

void Step() {
  HTTPClient::Poll();
  bool all = true;
  for (auto& probe : Probes()) {
    if (probe->abortWhenProcessing && probe->request->State() == HTTPRequestStates::Processing) {
      // Cleared first, so later frames don't abort again.
      probe->abortWhenProcessing = false;
      probe->request->Abort();
    }
    if (probe->done) {
      std::printf("probe %s %s\n", probe->name.c_str(), probe->seen.dump().c_str());
      probe->done = false;
      // Set after the dump, so it isn't in the output; it marks the probe as finished for the
      // check below.
      probe->seen["printed"] = true;
    }
    all = all && probe->seen.contains("printed");
  }
  if (all) {
    std::printf("probe done\n");
    emscripten_cancel_main_loop();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string base = argc > 1 ? argv[1] : "";
  Add(base, "text", "hello");
  Add(base, "missing", "missing");
  Add(base, "stream", "package.bin").request->EnableStreaming(65536);
  Add(base, "short", "short");
  Add(base, "notanumber", "not-a-number");
  Add(base, "slow", "slow").request->SetTimeout(0.5);
  Add(base, "silent", "silent").request->SetConnectTimeout(0.5);
  Add(base, "abort", "slow").abortWhenProcessing = true;
  Probe& query = Add(base, "query", "echo?x=1");
  query.request->AddField("a", "x y");
  query.request->AddField("b", "č&");
  Probe& form = Add(base, "form", "echo", HTTPMethods::Post);
  form.request->AddField("a", "x y");
  form.request->AddHeader("X-Probe", "1");
  // Sent only once every probe has its options and fields.
  for (auto& probe : Probes()) probe->request->Send();
  // 0 runs Step per animation frame; 1 leaves main here by throwing, so the return isn't reached.
  emscripten_set_main_loop(&Step, 0, 1);
  return 0;
}
