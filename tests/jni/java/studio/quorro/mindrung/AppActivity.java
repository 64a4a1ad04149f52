package studio.quorro.mindrung;

// The activity as the tests see it: each static method the game calls records
// its name and arguments in static fields that the native test reads back.
public final class AppActivity {
    public static final String INSTALLED_APP = "com.quorro.installed";

    static int callCount;
    static String lastMethod;
    static String[] lastArgs = new String[0];

    private AppActivity() {}

    public static void reset() {
        callCount = 0;
        lastMethod = null;
        lastArgs = new String[0];
    }

    private static void record(String method, String... args) {
        callCount++;
        lastMethod = method;
        lastArgs = args;
    }

    public static void rateApp() { record("rateApp"); }

    public static void openLink(String url) { record("openLink", url); }

    public static boolean isAppInstalled(String id) {
        record("isAppInstalled", id);
        return INSTALLED_APP.equals(id);
    }

    public static void showAlert(String text1, String text2, String link, boolean flag) {
        record("showAlert", text1, text2, link, String.valueOf(flag));
    }

    public static void openLinkWebView(String url) { record("openLinkWebView", url); }

    public static void closeWebView() { record("closeWebView"); }
}
