// vyn-metafile FILE: writes a Windows metafile picture (EMF or WMF) as SVG to standard
// output. The image dialog runs it as a separate process, so that a malformed metafile
// can at worst end this helper, never the editor. Exit code 0 on success.

#include <emf2svg.h>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/svg.h>
}

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Metafiles larger than this are not pictures anyone puts on a page.
constexpr std::size_t MaxBytes = 64 * 1024 * 1024;

bool IsEnhancedMetafile(const std::vector<char> &bytes)
{
    // The first record is the header (type 1) with the signature " EMF" at offset 40.
    return bytes.size() >= 88 && bytes[0] == 1 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 0
        && std::memcmp(bytes.data() + 40, " EMF", 4) == 0;
}

int EnhancedToSvg(std::vector<char> &bytes)
{
    generatorOptions options{};
    options.nameSpace = nullptr;
    options.svgDelimiter = true;
    char *svg = nullptr;
    std::size_t length = 0;
    if (!emf2svg(bytes.data(), bytes.size(), &svg, &length, &options) || !svg)
        return 1;
    std::fwrite(svg, 1, length, stdout);
    std::free(svg);
    return 0;
}

int WindowsToSvg(std::vector<char> &bytes)
{
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    wmfAPI *api = nullptr;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None)
        return 1;
    int result = 1;
    wmfD_Rect box;
    unsigned int width = 0, height = 0;
    if (wmf_mem_open(api, reinterpret_cast<unsigned char *>(bytes.data()), long(bytes.size())) == wmf_E_None
        && wmf_scan(api, 0, &box) == wmf_E_None
        && wmf_display_size(api, &width, &height, 96, 96) == wmf_E_None && width > 0 && height > 0) {
        wmf_svg_t *svg = WMF_SVG_GetData(api);
        svg->out = wmf_stream_create(api, stdout);
        svg->Description = const_cast<char *>("");
        svg->bbox = box;
        svg->width = width;
        svg->height = height;
        if (wmf_play(api, 0, &box) == wmf_E_None)
            result = 0;
    }
    wmf_api_destroy(api);
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
        return 1;
    std::vector<char> bytes;
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
        if (bytes.size() > MaxBytes)
            return 1;
    }
    return IsEnhancedMetafile(bytes) ? EnhancedToSvg(bytes) : WindowsToSvg(bytes);
}
