-- wrk's requests for the web edition: a mix of what teachers' browsers ask
-- (the page and its script, count lines, page images, PDFs of 1 to 30
-- sheets), drawn from a fixed seed a thread, and the answers' statuses
-- counted so that every status but 200, 304 and a deliberate 503 shows.
-- With the argument "fresh4" (wrk ... -- fresh4), 4-sheet PDFs of sets
-- never asked before, one after another.
local threads = {}

function setup(thread)
    thread:set("id", #threads + 1)
    table.insert(threads, thread)
end

function init(args)
    math.randomseed(1000 + id)
    statuses = {}
    fresh = args[1] == "fresh4"
    asked = 0
end

local function set_query()
    return string.format("sheets=%d&set=%d", math.random(1, 30), math.random(0, 999))
end

function request()
    if fresh then
        asked = asked + 1
        return wrk.format("GET", string.format("/set.pdf?sheets=4&set=%d", 100000 * id + asked))
    end
    local pick = math.random(100)
    local path
    if pick <= 10 then
        path = "/"
    elseif pick <= 15 then
        path = "/page.js"
    elseif pick <= 40 then
        path = "/count?" .. set_query()
    elseif pick <= 70 then
        path = string.format("/page/%d.png?sheets=%d&set=%d&dpi=96", math.random(1, 4),
                             math.random(4, 30), math.random(0, 999))
    else
        path = "/set.pdf?" .. set_query()
    end
    return wrk.format("GET", path)
end

function response(status, headers, body)
    statuses[status] = (statuses[status] or 0) + 1
end

function done(summary, latency, requests)
    local total = {}
    for _, thread in ipairs(threads) do
        for status, count in pairs(thread:get("statuses")) do
            total[status] = (total[status] or 0) + count
        end
    end
    io.write("statuses:")
    for status, count in pairs(total) do io.write(string.format(" %d=%d", status, count)) end
    io.write("\n")
    io.write(string.format("errors: connect=%d read=%d write=%d timeout=%d status=%d\n",
                           summary.errors.connect, summary.errors.read, summary.errors.write,
                           summary.errors.timeout, summary.errors.status))
    io.write(string.format(
        "requests=%d seconds=%.1f rps=%.1f mean_ms=%.2f p50_ms=%.2f p99_ms=%.1f max_ms=%.1f\n",
        summary.requests, summary.duration / 1e6, summary.requests / (summary.duration / 1e6),
        latency.mean / 1000, latency:percentile(50) / 1000, latency:percentile(99) / 1000,
        latency.max / 1000))
end
