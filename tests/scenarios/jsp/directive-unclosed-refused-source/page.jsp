<%@ page import="java.util.*" %>
<HTML><BODY>x</BODY></HTML>
<%@ taglib uri="a" prefix="b"
